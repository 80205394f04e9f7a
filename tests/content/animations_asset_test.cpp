// The screens' animations as authored: every state the game plays by name is there, the
// triggers it sets lead somewhere, and broken data names its file and key.
#include <gtest/gtest.h>

#include <fstream>

#include "content/ui_kit/animation_library.h"
#include "platform/engine.h"
#include "platform/render/animator.h"
#include "platform/ui/rect_transform.h"
#include "support/temp_folder.h"

namespace {

using content::kit::AnimationLibrary;
using content::kit::AnimatorControllerNamed;

// The controller finds states by the hash of their name, and a name it does not have gives null.
bool HasState(const engine::AnimatorController& c, const char* name) {
    return c.FindState(engine::AnimatorHash(name)) != nullptr;
}

TEST(Animations, HoldTheStatesTheScreensPlayByName) {
    engine::Engine game;
    struct Wanted {
        const char* controller;
        std::vector<const char*> states;
    };
    const std::vector<Wanted> wanted = {
        {"TapGuide",
         {"HandDown", "HandInfinityIdle", "HandLefttoRight", "HandRighttoLeft", "HandTap",
          "HandTapandHold", "HandCarving", "HandSandDrag", "HandUp"}},
        {"DotsGuide", {"DotsHandSwipeLeft", "DotsHandSwipeRight", "DotsHandTap"}},
        {"EndGameStars", {"1stars_EndGame", "2stars_EndGame", "3stars_EndGame"}},
        {"ProgressBarStars", {"ProgressBar1Star", "ProgressBar2star", "ProgressBar3star"}},
        {"UnlockReveal", {"DefaultAnim"}},
        {"AdLockWiggle", {"Wiggle"}},
    };
    for (const Wanted& w : wanted) {
        // The pointer is used without a check because an unknown controller throws, as the last
        // line of this test confirms.
        auto controller = AnimatorControllerNamed(game, w.controller);
        for (const char* state : w.states) {
            EXPECT_TRUE(HasState(*controller, state)) << w.controller << " lacks " << state;
        }
    }
    EXPECT_THROW(AnimatorControllerNamed(game, "NoSuchController"), engine::ResourceError);
}

// The guide's Reset and the ad lock's Wiggle, set as the widgets set them, show and end.
TEST(Animations, TriggersTheWidgetsSetPlayAndSettle) {
    engine::Engine game;
    engine::GameObject* lock = game.CreateObjectWith<engine::RectTransform>("Lock");
    auto* animator = lock->AddComponent<engine::Animator>();
    animator->set_runtimeAnimatorController(AnimatorControllerNamed(game, "AdLockWiggle"));
    // One frame passes before the trigger is set, so the trigger meets an animator that is already
    // running.
    game.Step(1 / 60.0f);
    animator->SetTrigger("Wiggle");
    float widest = 0;
    // Sixty frames make one second, and the wiggle has to both show and end within it. The largest
    // angle is kept because the angle at the end says nothing of what came before.
    for (int i = 0; i < 60; ++i) {
        game.Step(1 / 60.0f);
        widest = std::max(widest, std::abs(lock->transform()->localEulerAngles().z - 0));
    }
    EXPECT_GT(widest, 5.0f) << "the lock wiggles";
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().name, "Idle") << "and settles";
    EXPECT_NEAR(lock->transform()->localScale().x, 1, 1e-3f);

    engine::GameObject* guide = game.CreateObjectWith<engine::RectTransform>("Guide");
    game.CreateObjectWith<engine::RectTransform>("Hand", guide->transform());
    game.CreateObjectWith<engine::RectTransform>("Ring", guide->transform());
    auto* hand = guide->AddComponent<engine::Animator>();
    hand->set_runtimeAnimatorController(AnimatorControllerNamed(game, "TapGuide"));
    hand->Play("HandTap");
    game.Step(1 / 60.0f);
    // A single frame after the trigger must be enough to leave HandTap for Hidden.
    hand->SetTrigger("Reset");
    game.Step(1 / 60.0f);
    EXPECT_EQ(hand->GetCurrentAnimatorStateInfo().name, "Hidden");
    EXPECT_GT(hand->GetCurrentAnimatorStateInfo().length, 0) << "the guide waits on lengths";
}

TEST(Animations, BrokenDataNamesTheFileAndTheKey) {
    struct Case {
        const char* controller;
        const char* fragment;
    };
    // Each controller text is the value put under controllers.C, and each is wrong in one way: an
    // unknown property, key times running backwards from 1 to 0, two numbers where alpha takes
    // one, an unknown name after time and value, a transition to a state that is not there, and a
    // missing length. Some fragments give the full path and others just its tail, which is enough
    // for the search below.
    const std::vector<Case> cases = {
        {R"({"states": [{"name": "A", "length": 1, "tracks": [{"property": "wobble",
             "keys": [[0, 1]]}]}]})",
         "controllers.C.states[0].tracks[0].property"},
        {R"({"states": [{"name": "A", "length": 1, "tracks": [{"property": "scale",
             "keys": [[1, 1], [0, 2]]}]}]})",
         "controllers.C.states[0].tracks[0].keys"},
        {R"({"states": [{"name": "A", "length": 1, "tracks": [{"property": "alpha",
             "keys": [[0, [1, 2]]]}]}]})",
         "keys[0][1]"},
        {R"({"states": [{"name": "A", "length": 1, "tracks": [{"property": "alpha",
             "keys": [[0, 1, "Wobbly"]]}]}]})",
         "keys[0][2]"},
        {R"({"states": [{"name": "A", "length": 1}], "transitions": [{"to": "B"}]})",
         "controllers.C.transitions[0].to"},
        {R"({"states": [{"name": "A"}]})", "controllers.C.states[0].length"},
    };
    for (const Case& c : cases) {
        // A new folder per case keeps one case's file from being read by the next.
        test_support::TempFolder folder;
        // The stream is a temporary, so it is closed, and its text written out, at the end of this
        // statement, before the file is read.
        std::ofstream(folder.path() / "Animations.json")
            << R"({"controllers": {"C": )" << c.controller << "}}";
        engine::Resources assets(folder.path());
        // Stays empty if the broken data is accepted, and then both searches below fail.
        std::string message;
        try {
            assets.Load<AnimationLibrary>(AnimationLibrary::kResourceName);
        } catch (const engine::ResourceError& error) {
            message = error.what();
        }
        EXPECT_NE(message.find(c.fragment), std::string::npos)
            << "wanted '" << c.fragment << "' in '" << message << "'";
        EXPECT_NE(message.find("Animations"), std::string::npos) << message;
    }
}

}  // namespace
