// The level's start, win and VIP start screens drawn by the game on a phone (390x844) under a
// virtual X server, read back against where the binary says it put each piece (--screen-rects):
// every button on screen and in its face's colour, the stars drawn gold, the texts inked.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "desktop/screenshot_support.h"

namespace {

using engine::Color;
using engine::Rect;
using test_support::Distance;
using test_support::ScreenObject;
using test_support::Shot;

// Used both for the window the game is asked to open and for the limits in OnScreen, so the two
// cannot drift apart.
constexpr int kWidth = 390, kHeight = 844;

// The right and top edges get half a pixel of slack for rounding: x 340 with width 50.4 ends at
// 390.4 and passes. The size limit rejects a piece that is placed on screen but still scaled down
// to almost nothing.
bool OnScreen(const Rect& r) {
    return r.x >= 0 && r.y >= 0 && r.x + r.width <= kWidth + 0.5f &&
           r.y + r.height <= kHeight + 0.5f && r.width > 8 && r.height > 8;
}

// Takes the three screens once for the suite, each in a run and folder of its own, and lets the
// tests look pieces up by screen name and path.
class LevelScreensScreenshot : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        folder = test_support::FolderForShots();
        if (!folder) {
            return;
        }
        for (const char* screen : {"Start", "Win", "Vip"}) {
            shots[screen] = test_support::TakeShot(
                folder->path() / screen, std::string("--scene LevelScreens_") + screen +
                                             " --frames 120 --size " + std::to_string(kWidth) +
                                             "x" + std::to_string(kHeight));
        }
    }
    static void TearDownTestSuite() { folder.reset(); }
    void SetUp() override {
        // The [] lookups make empty shots where none were taken, so RequireShots gets valid
        // pointers even when the folder is null.
        test_support::RequireShots(folder.get(), {&shots["Start"], &shots["Win"], &shots["Vip"]});
    }
    static const ScreenObject& Get(const std::string& screen, const std::string& path) {
        // The screen must be one of the names used in SetUpTestSuite; [] would add an empty shot
        // for another.
        return shots[screen].Get(path);
    }
    // A button's face is drawn in its own colour where its middle-left is (clear of the
    // icon and the label).
    static void ExpectButton(const std::string& screen, const std::string& path) {
        SCOPED_TRACE(path);
        const ScreenObject& face = Get(screen, path + "/Face");
        EXPECT_TRUE(OnScreen(face.rect));
        // Just left of the centre and 4 pixels above the bottom edge, as y grows upwards: a face
        // at 95, 300 that is 200 wide is probed at 185, 304.
        engine::Vec2 at{face.rect.x + face.rect.width * 0.45f, face.rect.y + 4};
        EXPECT_LT(Distance(shots[screen].picture.At(at), face.color), 0.12f);
    }

    static inline std::unique_ptr<test_support::TempFolder> folder;
    static inline std::map<std::string, Shot> shots;
};

TEST_F(LevelScreensScreenshot, TheStartScreenShowsTheLevelTheHintAndTheTappingHand) {
    const ScreenObject& hint = Get("Start", "HUD/SafeArea/StartScreen/TapToStart");
    EXPECT_EQ(hint.text, "TAP TO START");
    EXPECT_TRUE(OnScreen(hint.rect));
    const ScreenObject& level = Get("Start", "HUD/SafeArea/StartScreen/LevelBadge/LevelNumber");
    EXPECT_EQ(level.text, "LEVEL 1");
    // Higher on the screen means a larger y, so the badge's bottom edge has to lie above the
    // hint's top edge.
    EXPECT_GT(level.rect.y, hint.rect.y + hint.rect.height) << "the level above the hint";
    EXPECT_TRUE(OnScreen(Get("Start", "HUD/Guide/Hand/Hand").rect));
}

TEST_F(LevelScreensScreenshot, TheWinScreenShowsThreeGoldStarsTheRewardAndItsTwoChoices) {
    const std::string card = "HUD/LevelEndWinScreen/SafeArea/Card/";
    for (const char* star : {"Star1", "Star2", "Star3"}) {
        SCOPED_TRACE(star);
        const ScreenObject& s = Get("Win", card + "Stars/" + star);
        EXPECT_TRUE(OnScreen(s.rect)) << "grown in";
        // All three limits are needed: a mid grey fails on red, while white passes on red and
        // green and is only turned away by the limit on blue.
        int golden = shots["Win"].picture.Count(
            s.rect, [](Color c) { return c.r > 0.8f && c.g > 0.5f && c.b < 0.45f; });
        // The share is taken of the star's whole rect, whose corners a star leaves empty. For a
        // rect of 60 by 60 more than 540 pixels must be gold.
        EXPECT_GT(golden, s.rect.width * s.rect.height * 0.15f)
            << "a gold star, not the grey one behind";
    }
    EXPECT_EQ(Get("Win", card + "Reward/RewardAmount").text, "125");
    ExpectButton("Win", card + "ClaimX2Button");
    const ScreenObject& no = Get("Win", card + "NoThanksButton/Label");
    EXPECT_EQ(no.text, "No thanks");
    // The label's top edge has to stay below the bottom edge of the offer's face, which also rules
    // out an overlap.
    EXPECT_LT(no.rect.y + no.rect.height, Get("Win", card + "ClaimX2Button/Face").rect.y)
        << "the decline under the offer";
    // Only the leading dollar sign is checked, so the test does not depend on the balance.
    EXPECT_TRUE(
        Get("Win", "HUD/LevelEndWinScreen/CoinCounterPill/CoinCounter").text.starts_with("$"))
        << "the money, as the HUD writes it";
}

TEST_F(LevelScreensScreenshot, TheVipScreenShowsTheFrostPageWithPlayAndSkip) {
    const std::string page = "HUD/SafeArea/VipStartScreen/FrostPage/Card/";
    EXPECT_EQ(Get("Vip", page + "Ribbon/Title").text, "FROST VIP");
    ExpectButton("Vip", page + "VipPlayButton_Frost");
    const ScreenObject& skip = Get("Vip", "HUD/SafeArea/VipStartScreen/VipSkipButton/Label");
    EXPECT_EQ(skip.text, "SKIP");
    EXPECT_TRUE(OnScreen(skip.rect));
    // Compares the skip label with the play button's face, as a label lying over it would make the
    // two choices hard to tell apart.
    EXPECT_FALSE(
        test_support::Overlaps(skip.rect, Get("Vip", page + "VipPlayButton_Frost/Face").rect));
    // Uses Find, which gives a null pointer for an absent path, because here absence is the
    // expected result.
    EXPECT_EQ(shots["Vip"].rects.Find("HUD/SafeArea/StartScreen/TapToStart"), nullptr)
        << "no tap-to-start under the offer";
}

}  // namespace
