/*
 * Checks that a tap doubles the speed of the knife and of the rising soap for a quarter of a
 * second of real time. Press scripts the pointer ahead of time, Watch steps the game and measures
 * how long the speed-up lasted, and the tests compare that with the tap times. Presses must be
 * scripted before the frames that are to see them. Durations are taken from the unscaled clock, so
 * the time scale doesn't bend them.
 */
#include <gtest/gtest.h>

#include "cutting_scene_fixture.h"
#include "platform/clock.h"
#include "platform/input/pointer_input.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace cutting_test {
namespace {

// Taps reach the game through the real pointer, input manager and handler.
class SpeedUp : public CuttingSceneTest {
  protected:
    // A screen point clear of the interface, so that a press there counts as a tap.
    static constexpr engine::Vec2 kOnTheTable{540, 1200};

    void SetUp() override {
        Open();
        Seconds(0.5f);
    }
    // Presses starting `at` seconds from now (real time), each held for `hold` seconds.
    void Press(std::vector<float> at, float hold = 0.02f, engine::Vec2 where = kOnTheTable) {
        std::vector<engine::ScriptedPress> presses;
        // The script wants absolute times, so one reading of the clock is the base for the whole
        // series: a press at 0.1 held for 0.02 runs from now + 0.1 to now + 0.12.
        float now = game->clock().unscaledTime;
        for (float t : at) {
            presses.emplace_back(now + t, now + t + hold, where);
        }
        game->Subsystem<engine::PointerInput>().PlayScript(std::move(presses));
    }
    // Real seconds of speed-up over the next `seconds` of real time, and how many times it
    // switched on.
    std::pair<float, int> Watch(float seconds) {
        float on = 0;
        int starts = 0;
        // Starts from the present state, so a speed-up already running adds to the time but is not
        // counted as a start.
        bool was = Manager().isSpeedUp;
        float end = game->clock().unscaledTime + seconds;
        while (game->clock().unscaledTime < end) {
            game->Step(kFrame);
            bool is = Manager().isSpeedUp;
            // Time is added in whole frames, which is why the tests allow an error of one and a
            // half.
            on += is ? game->clock().unscaledDeltaTime : 0;
            starts += is && !was ? 1 : 0;
            was = is;
        }
        return {on, starts};
    }
    float KnifeSpeed() { return Knife().knifeTween().timeScale(); }
};

TEST_F(SpeedUp, ATapGivesAQuarterSecondOfDoubleSpeedInRealTime) {
    float normal = KnifeSpeed();
    // On game time at half speed the quarter second would last half a real second, and the check
    // below would fail.
    engine::Time::set_timeScale(0.5f);
    Press({0.1f});
    Seconds(0.12f);
    ASSERT_TRUE(Manager().isSpeedUp);
    EXPECT_FLOAT_EQ(KnifeSpeed(), normal * 2);
    EXPECT_FLOAT_EQ(Slot(0).activeSoapRiseSpeed(), 2);
    auto [on, starts] = Watch(1);
    EXPECT_NEAR(on, 0.25f - 0.02f, 1.5f * kFrame) << "measured from the tap";
    EXPECT_EQ(starts, 0);
    EXPECT_FLOAT_EQ(KnifeSpeed(), normal);
    EXPECT_FLOAT_EQ(Slot(0).activeSoapRiseSpeed(), 1);
}

// The gaps of 0.2 s are shorter than 0.25 s, so each tap extends the speed-up before it ends. It
// runs from 0.1 to 0.7 + 0.25, which is 0.85 s.
TEST_F(SpeedUp, TapsCloserThanTheDurationKeepItOn) {
    Press({0.1f, 0.3f, 0.5f, 0.7f});
    auto [on, starts] = Watch(2);
    EXPECT_EQ(starts, 1) << "no break between the taps";
    EXPECT_NEAR(on, 0.6f + 0.25f, 1.5f * kFrame) << "from the first tap to 0.25 s after the last";
}

TEST_F(SpeedUp, HoldingTheFingerDownIsOneTap) {
    Press({0.1f}, 2);
    auto [on, starts] = Watch(3);
    EXPECT_EQ(starts, 1);
    EXPECT_NEAR(on, 0.25f, 1.5f * kFrame);
}

TEST_F(SpeedUp, APressOnTheInterfaceIsNoTap) {
    engine::GameObject* hud = nullptr;
    for (engine::GameObject* root :
         game->scenes().GetSceneByName(content::kCuttingScene)->GetRootGameObjects()) {
        hud = root->name() == "HUD" ? root : hud;
    }
    ASSERT_NE(hud, nullptr);
    engine::GameObject* button =
        game->CreateObjectWith<engine::RectTransform>("Button", hud->transform());
    auto* rect = static_cast<engine::RectTransform*>(button->transform());
    // These anchors with no extra size cover the lower left quarter of the parent, where the press
    // at (100, 100) lands.
    rect->set_anchorMin({0, 0});
    rect->set_anchorMax({0.5f, 0.5f});
    rect->set_sizeDelta({0, 0});
    button->AddComponent<engine::Image>();
    Press({0.1f}, 0.02f, {100, 100});
    auto [on, starts] = Watch(1);
    EXPECT_EQ(starts, 0);
    Press({0.1f});
    EXPECT_EQ(Watch(1).second, 1) << "off the button it is a tap";
}

TEST_F(SpeedUp, AnEmptySlotTakesTheFactorForItsNextRise) {
    ASSERT_FALSE(Slot(1).gameObject()->activeSelf());
    Press({0.05f}, 1);
    Seconds(0.1f);
    EXPECT_FLOAT_EQ(Slot(1).activeSoapRiseSpeed(), 2);
    // The finger is still down here, but the quarter second from the press at 0.05 s has passed.
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(Slot(1).activeSoapRiseSpeed(), 1);
}

TEST_F(SpeedUp, ASpeedPurchaseDuringASpeedUpKeepsTheFactor) {
    Press({0.05f});
    Seconds(0.1f);
    ASSERT_TRUE(Manager().isSpeedUp);
    auto* speed = static_cast<Game::Morvane::SpeedData*>(
        MorvaneDataSo::GetUpgradeDataByType(Morvane::UpgradeType::Speed));
    // Changes the base speed in the middle of a speed-up; the knife must take the new speed and
    // still be doubled.
    speed->Upgrade();
    EXPECT_FLOAT_EQ(KnifeSpeed(), speed->ActiveSpeed() * 2);
}

}  // namespace
}  // namespace cutting_test
