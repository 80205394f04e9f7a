/*
 * Checks the feedback assets, then plays the moments that use them in a small stage. The fixture
 * builds the feedback manager, the overlay and the table feedback into one scene and keeps
 * pointers to the parts a player sees. Tests raise the game's own tap and merge events, let frames
 * pass and read the captions, texts and particles that result. Time moves only through Frames(),
 * at 60 frames a second.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <nlohmann/json.hpp>

#include "content/feedback/feedback_content.h"
#include "content/feedback/feedback_moments.h"
#include "content/feedback/feedback_settings.h"
#include "economy/add_manager/mv_soap_add_and_merge_manager.h"
#include "feedback/feedback_system/feedback_helper.h"
#include "feedback/feedback_system/feedback_info.h"
#include "feedback/feedback_system/feedback_text.h"
#include "input/input_manager.h"
#include "platform/render/particle_system.h"
#include "platform/scene.h"
#include "platform/transform.h"
#include "platform/ui/text.h"
#include "support/content_assets.h"
#include "support/game_fixture.h"

namespace {

namespace fs = Core::FeedbackSystem;
using content::feedback::FeedbackMoments;
using content::feedback::FeedbackSettings;
using Helper = BaseProject::Core::FeedbackSystem::VN_FeedbackSystem_FeedbackHelper;

TEST(FeedbackAssets, TheAuthoredPoolsAndBurstsReadAndABadKindIsNamed) {
    const auto& info =
        test_support::Content().Load<fs::VN_FeedbackSystem_FeedbackInfo>("FeedbackInfo");
    const auto* veryGood = info.Find(fs::FeedbackType::VeryGood);
    // Find returns a pointer, so the test stops here rather than follow a null one.
    ASSERT_NE(veryGood, nullptr);
    EXPECT_FALSE(veryGood->feedBackPool.empty());
    const auto& settings = test_support::Content().Load<FeedbackSettings>("Feedback");
    EXPECT_FALSE(settings.goodFeedbacks.empty());
    EXPECT_EQ(settings.confetti.sprite, engine::ParticleSprite::Confetti);
    EXPECT_GE(settings.confetti.colors.size(), 3u);

    nlohmann::json bad = {{"feedBacks", {{{"feedbackType", "Splendid"}, {"feedBackPool", {}}}}}};
    fs::VN_FeedbackSystem_FeedbackInfo out;
    try {
        // Reads the JSON directly, without a file on disk. The file name is passed in only for the
        // error to report.
        ReadAsset(engine::AssetReader(bad, std::make_shared<std::string>("FeedbackInfo.json"), ""),
                  out);
        FAIL() << "an unknown kind was read";
    } catch (const engine::ResourceError& error) {
        EXPECT_NE(std::string(error.what()).find("Splendid"), std::string::npos) << error.what();
    }
}

// The table's moments on the authored overlay: what a player sees for each.
class FeedbackMomentsTest : public test_support::GameFixture {
  protected:
    FeedbackMomentsTest() {
        // The helper's state is static and outlives a test, so it is reset before the scene is
        // built.
        Helper::ResetForRun();
        game->scenes().Register("Stage", [this](engine::Scene& scene) {
            content::feedback::BuildFeedbackManager(scene);
            overlay = content::feedback::BuildFeedbackOverlay(scene);
            content::feedback::BuildTableFeedback(scene);
        });
        game->scenes().LoadScene("Stage");
        Frames(1);
        moments = game->FindObjectOfType<FeedbackMoments>();
        // The overlay pointer is filled in by the scene builder, so this lookup has to come after
        // the load. The text sits two levels below Caption, and its own object is the one whose
        // visibility counts.
        caption = overlay->transform()->Find("Caption")->GetChild(0)->GetChild(0)->gameObject();
    }
    void Frames(int count) { game->RunFrames(count, 1.0f / 60); }
    std::string CaptionShown() {
        // An empty string stands for a hidden caption, whatever text the object still holds.
        return caption->activeInHierarchy() ? caption->GetComponent<engine::Text>()->text() : "";
    }
    engine::GameObject* overlay = nullptr;
    engine::GameObject* caption = nullptr;
    FeedbackMoments* moments = nullptr;
};

TEST_F(FeedbackMomentsTest, AFastRunOfTapsEarnsOneCaptionASlowOneNone) {
    ASSERT_NE(moments, nullptr);
    int run = moments->settings.tapRunLength;
    for (int i = 0; i < run - 1; ++i) {
        Core::VN_Input_InputManager::Tap.Invoke();
        // Six frames put the taps a tenth of a second apart, quick enough for a run.
        Frames(6);
    }
    EXPECT_EQ(CaptionShown(), "") << "one tap short of a run";
    Core::VN_Input_InputManager::Tap.Invoke();
    // Read with no frame in between: the last tap of the run shows the caption at once.
    std::string shown = CaptionShown();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), '!');
    // Takes the characters as unsigned because islower is undefined for negative values. Digits,
    // spaces and marks are allowed; only small letters fail.
    EXPECT_TRUE(
        std::all_of(shown.begin(), shown.end(), [](unsigned char c) { return !std::islower(c); }));
    EXPECT_TRUE(moments->inFastRun());
    // Two seconds, long enough for the caption to go and the first run to lapse.
    Frames(120);
    EXPECT_EQ(CaptionShown(), "");
    // Twice as many taps as a run needs, so only their spacing can keep the caption away.
    for (int i = 0; i < run * 2; ++i) {
        Core::VN_Input_InputManager::Tap.Invoke();
        Frames(30);  // half a second apart: never a run
    }
    EXPECT_EQ(CaptionShown(), "");
}

TEST_F(FeedbackMomentsTest, AMergeSparklesOverTheScreenAndOnTheBarAndShowsAPraiseText) {
    Game::Morvane::AddManager::MVSoapAddAndMergeManager::MergeFinished.Invoke({0.5f, 1, 0});
    Frames(10);
    auto* praise = overlay->transform()->Find("PraiseText")->gameObject();
    EXPECT_GT(praise->GetComponent<engine::Text>()->color().a, 0.3f);
    EXPECT_FALSE(praise->GetComponent<engine::Text>()->text().empty());
    auto* sparkle = overlay->transform()->Find("Sparkle")->gameObject();
    EXPECT_GT(sparkle->GetComponent<engine::ParticleSystem>()->particleCount(), 0);
    bool barSparkled = false;
    for (auto* system : game->FindObjectsOfType<engine::ParticleSystem>()) {
        // The scene has several particle systems, so the bar's is picked out by name. It must have
        // live particles and stand where the event said the merge took place.
        if (system->gameObject()->name() == "BarSparkle") {
            barSparkled =
                system->particleCount() > 0 &&
                (system->transform()->position() - engine::Vec3{0.5f, 1, 0}).Length() < 1e-4f;
        }
    }
    EXPECT_TRUE(barSparkled);
}

}  // namespace
