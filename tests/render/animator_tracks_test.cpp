// Animator states show: their keyframed tracks move, scale, turn, fade, tint and fill the
// objects below the animator while they play.
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/render/animator.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace {

using engine::AnimatedProperty;
using engine::Ease;
using engine::PropertyTrack;
using engine::TrackKey;

PropertyTrack Track(std::string path, AnimatedProperty property, std::vector<TrackKey> keys) {
    return {std::move(path), property, std::move(keys)};
}

TEST(PropertyTrack, SamplesHoldAtTheEndsAndEaseBetweenKeys) {
    // A key's easing shapes the stretch that begins at that key. At 2.5 the InQuad of the second
    // key turns 0.5 into 0.25, so x is 10 - 10 * 0.25 = 7.5, whereas the linear stretch gives 5 at
    // 1.5.
    PropertyTrack track = Track("", AnimatedProperty::Scale,
                                {{1, {0, 0, 0, 0}, Ease::Linear},
                                 {2, {10, 20, 0, 0}, Ease::InQuad},
                                 {3, {0, 0, 0, 0}, Ease::Linear}});
    struct Case {
        float time, x;
    };
    // Times 0 and 9 lie outside the keys and must give the first and the last key's value.
    for (Case c : {Case{0, 0}, Case{1, 0}, Case{1.5f, 5}, Case{2, 10}, Case{2.5f, 7.5f}, Case{3, 0},
                   Case{9, 0}}) {
        EXPECT_NEAR(track.Sample(c.time)[0], c.x, 1e-4f) << "at " << c.time;
    }
    EXPECT_NEAR(track.Sample(1.5f)[1], 10, 1e-4f) << "every channel moves";
}

// A root with a star below it and a bar below the star. The initialisers run in the order of
// declaration, so each parent must be declared before its children and the engine before them all.
struct Stage : ::testing::Test {
    static constexpr float kFrame = 1.0f / 60.0f;
    engine::Engine game;
    engine::GameObject* root = game.CreateObjectWith<engine::RectTransform>("Stars");
    engine::GameObject* star =
        game.CreateObjectWith<engine::RectTransform>("Star", root->transform());
    engine::GameObject* bar =
        game.CreateObjectWith<engine::RectTransform>("Bar", star->transform());
    engine::Image* fill = bar->AddComponent<engine::Image>();
    engine::Animator* animator = root->AddComponent<engine::Animator>();

    void SetUp() override {
        auto controller = std::make_shared<engine::AnimatorController>();
        engine::AnimatorState idle{"Idle", 1, true, 1};
        engine::AnimatorState pop{"Pop", 1, false, 1};
        // Paths lead from the animator's object down through child names, as in "Star/Bar". All
        // keys run from 0 to 1 second, the length of Pop, so a track's progress equals the state's
        // normalized time.
        pop.tracks = {
            Track("Star", AnimatedProperty::Scale, {{0, {0, 0, 0, 1}}, {1, {2, 2, 2, 1}}}),
            Track("Star", AnimatedProperty::Rotation, {{0, {0}}, {1, {90}}}),
            Track("Star", AnimatedProperty::Position, {{0, {0, 0}}, {1, {100, -50}}}),
            Track("Star/Bar", AnimatedProperty::Fill, {{0, {0}}, {1, {1}}}),
            Track("Star/Bar", AnimatedProperty::Color, {{0, {1, 0, 0, 1}}, {1, {0, 0, 1, 1}}}),
            Track("", AnimatedProperty::Alpha, {{0, {0}}, {1, {1}}}),
        };
        engine::AnimatorState spin{"Spin", 1, true, 1};
        spin.tracks = {Track("Star", AnimatedProperty::Rotation, {{0, {0}}, {1, {360}}})};
        controller->states = {idle, pop, spin};
        // Gives the Alpha track something to fade on the animator's own object.
        root->AddComponent<engine::CanvasGroup>();
        animator->set_runtimeAnimatorController(controller);
        game.Step(kFrame);
    }
    void Run(float seconds) {
        // Adding 0.5 before the cut to int rounds to the nearest frame count, so a quotient just
        // below 30 still gives 30 frames for half a second.
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) {
            game.Step(kFrame);
        }
    }
};

TEST_F(Stage, APlayedStateShowsAtOnceAndMovesEveryPropertyWithTime) {
    animator->Play("Pop");
    // No frame has run since Play, so the first key's scale of 0 must have been applied by the
    // call itself.
    EXPECT_EQ(star->transform()->localScale().x, 0) << "shown in the frame it is played";
    Run(0.5f);
    auto* rect = static_cast<engine::RectTransform*>(star->transform());
    // Halfway through Pop each value is midway between its keys. The tolerances leave room for one
    // frame: that is 2/60, or 0.033, in scale and 1.5 degrees in angle.
    EXPECT_NEAR(rect->localScale().x, 1, 0.05f);
    EXPECT_NEAR(rect->localEulerAngles().z, 45, 2);
    EXPECT_NEAR(rect->anchoredPosition().x, 50, 3);
    EXPECT_NEAR(rect->anchoredPosition().y, -25, 2);
    EXPECT_NEAR(fill->fillAmount(), 0.5f, 0.03f);
    EXPECT_NEAR(fill->color().r, 0.5f, 0.03f);
    EXPECT_NEAR(root->GetComponent<engine::CanvasGroup>()->alpha(), 0.5f, 0.03f);
    // Brings the total to 1.5 seconds, well past Pop's length of 1.
    Run(1);
    EXPECT_FLOAT_EQ(rect->localScale().x, 2) << "a state that does not loop holds its end";
    EXPECT_FLOAT_EQ(fill->fillAmount(), 1);
}

TEST_F(Stage, ALoopingStateStartsOverEachCycle) {
    animator->Play("Spin");
    Run(1.25f);
    float z = star->transform()->localEulerAngles().z;
    // 1.25 seconds wrap to 0.25 of a cycle, and 0.25 * 360 is 90. A single frame turns the star by
    // 6 degrees, so the tolerance of 3 does not allow the time to be a frame off.
    EXPECT_NEAR(z, 90, 3) << "a quarter into its second turn";
}

TEST_F(Stage, StatesAnimatingMissingChildrenWarnAndShowTheRest) {
    auto controller = std::make_shared<engine::AnimatorController>();
    engine::AnimatorState grow{"Grow", 1, false, 1};
    // The track without a target comes first, so giving up at it would leave the star unscaled.
    grow.tracks = {Track("Nobody", AnimatedProperty::Scale, {{0, {3, 3, 3, 1}}}),
                   Track("Star", AnimatedProperty::Scale, {{0, {3, 3, 3, 1}}})};
    controller->states = {grow};
    animator->set_runtimeAnimatorController(controller);
    // Grow is the controller's only state and starts without a Play call. Its tracks have a single
    // key, whose value holds at any time.
    game.Step(kFrame);
    EXPECT_FLOAT_EQ(star->transform()->localScale().x, 3);
}

}  // namespace
