// The fader's level and picture over time: a fade around an action or a routine, a level
// change that starts from where the last one had got to, and the cover's alpha.

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "ui/fader.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class FaderTest : public ::testing::Test {
  protected:
    FaderTest() {
        engine::GameObject* root = game.CreateObjectWith<engine::RectTransform>("Fader");
        cover = game.CreateObjectWith<engine::RectTransform>("Cover", root->transform())
                    ->AddComponent<engine::Image>();
        // Added last, when the cover's image already exists: nothing here assigns the image, so
        // the fader has to find it by itself.
        fader = root->AddComponent<Core::Fader>();
    }
    // Steps until `done`; returns the seconds taken and the lowest level seen.
    float Until(const std::function<bool()>& done, float* lowest) {
        float start = game.clock().time;
        *lowest = fader->current;
        // `done` is asked before each step, so a condition that already holds takes no time. The
        // limit of 1000 steps, about 16.7 s of game time, ends the wait for one that never comes
        // true; the time checks then fail.
        for (int i = 0; i < 1000 && !done(); ++i) {
            game.Step(kFrame);
            *lowest = std::min(*lowest, fader->current);
        }
        return game.clock().time - start;
    }
    engine::Engine game;
    engine::Image* cover = nullptr;
    Core::Fader* fader = nullptr;
};

TEST_F(FaderTest, FadesAroundAnActionAndARoutine) {
    EXPECT_EQ(cover->color().a, 0) << "uncovered at level 1";
    float actionAt = -1, levelAtAction = -1;
    fader->DoFade([&] {
        actionAt = game.clock().time;
        levelAtAction = fader->current;
    });
    float lowest = 1;
    float took = Until([&] { return game.routines().runningCount() == 0; }, &lowest);
    // The level falls for 0.3 s, the action runs, and the level rises for another 0.3 s. The
    // tolerances allow for steps landing on whole frames.
    EXPECT_NEAR(actionAt, 0.3f, 1.5f * kFrame);
    EXPECT_NEAR(took, 0.6f, 2.5f * kFrame);
    EXPECT_EQ(levelAtAction, 0) << "the action runs covered";
    EXPECT_LT(lowest, 0.01f);
    EXPECT_EQ(fader->current, 1);

    float routineEnd = 0;
    fader->DoFade(
        engine::Steps({[] { return engine::Wait::Seconds(2); },
                       [&] { return routineEnd = game.clock().time, engine::Wait::Done(); }}));
    took = Until([&] { return game.routines().runningCount() == 0; }, &lowest);
    // 0.3 s to cover, 2 s of the routine and 0.3 s to uncover: the level may not rise before the
    // routine has ended.
    EXPECT_NEAR(took, 2.6f, 3 * kFrame);
    // The clock less `took` is the time at which this fade began, so the routine must end 0.3 + 2
    // s after it.
    EXPECT_NEAR(routineEnd - (game.clock().time - took), 2.3f, 2 * kFrame);
}

TEST_F(FaderTest, ANewLevelChangeContinuesFromTheLevelReached) {
    fader->StartFadeRoutine(0, 1);
    // Half of the one-second change. The bounds below are wide because they only need a level
    // clearly between the two ends.
    for (int i = 0; i < 30; ++i) {
        game.Step(kFrame);
    }
    float reached = fader->current;
    EXPECT_GT(reached, 0.05f);
    EXPECT_LT(reached, 0.75f);
    EXPECT_NEAR(cover->color().a, 1 - reached, 1e-5f) << "the cover shows the level";
    fader->StartFadeRoutine(1, 1);
    game.Step(kFrame);
    EXPECT_GT(fader->current, reached - 0.01f) << "not from the other's start (1) nor a jump";
    EXPECT_LT(fader->current, reached + 0.1f);
    // Together with the step above 71 frames, a little more than the second that the change takes.
    for (int i = 0; i < 70; ++i) {
        game.Step(kFrame);
    }
    EXPECT_EQ(fader->current, 1);
}

TEST(FaderAlone, ColourWithoutAnImageDoesNothing) {
    engine::Engine game;
    auto* fader = game.CreateObject("Fader")->AddComponent<Core::Fader>();
    // With no image around, the test is mainly that these two calls return normally.
    fader->FadeColorController({1, 0, 0, 1});
    fader->SetCurrent();
    EXPECT_FALSE(fader->fadeImage);
}

}  // namespace
