// The widget gallery drawn by the game under a virtual X server and read back against where
// the binary says it put each piece (--screen-rects): the bars at their values with their
// stars won, the dots filled in turn, the guide's hand with its line, the level buttons and the
// development overlay with its frame time, and the options panel open with only its two links.

#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "desktop/screenshot_support.h"

namespace {

using engine::Color;
using engine::Rect;
using test_support::Distance;
using test_support::Inside;
using test_support::ScreenObject;

const std::string kSections = "WidgetGallery/SafeArea/Sections/Column/";

// The tests share one picture, taken once for the suite and kept in static members. The helpers
// put kSections in front of each path, so a test names a piece from its section down; calling
// shot.Get directly would need the full path.
class WidgetGalleryScreenshot : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        folder = test_support::FolderForShots();
        if (folder) {
            shot = test_support::TakeShot(folder->path(),
                                          "--scene WidgetGallery --development --frames 110");
        }
    }
    static void TearDownTestSuite() { folder.reset(); }
    void SetUp() override { test_support::RequireShots(folder.get(), {&shot}); }

    static const ScreenObject& Get(const std::string& path) { return shot.Get(kSections + path); }
    // For a piece that may rightly be absent: it turns a failed Find into false, which lets a test
    // assert that something is not shown.
    static bool Drawn(const std::string& path) {
        return shot.rects.Find(kSections + path) != nullptr;
    }
    static std::vector<const ScreenObject*> Under(const std::string& prefix) {
        return shot.rects.Under(kSections + prefix);
    }
    // Fixes the colour tolerance at 0.2 for this suite, so the shares compared in the tests below
    // all rest on the same measure.
    static float Inked(const Rect& rect, Color ground) { return shot.Inked(rect, ground, 0.2f); }
    static Color CardColour(const std::string& section) { return Get(section + "/Face").color; }

    static inline std::unique_ptr<test_support::TempFolder> folder;
    static inline test_support::Shot shot;
};

TEST_F(WidgetGalleryScreenshot, EveryWidgetSitsInsideItsOwnCardOnScreen) {
    Rect screen{0, 0, static_cast<float>(shot.picture.width()),
                static_cast<float>(shot.picture.height())};
    // y grows upwards, so the first card is held against the top of the screen and each later one
    // against the bottom edge of the card before it.
    float above = screen.height;
    for (const char* section : {"Bars", "Dots and guide", "Level buttons", "Options"}) {
        SCOPED_TRACE(section);
        const Rect& card = Get(std::string(section) + "/Face").rect;
        EXPECT_TRUE(Inside(card, screen));
        EXPECT_LE(card.y + card.height, above) << "below the one before";
        above = card.y;
        std::vector<const ScreenObject*> pieces = Under(std::string(section) + "/Area/");
        // Without a least number of pieces, an empty section would pass the loop below unchecked.
        EXPECT_GE(pieces.size(), 5u);
        for (const ScreenObject* piece : pieces) {
            EXPECT_TRUE(Inside(piece->rect, card)) << piece->path;
        }
    }
}

TEST_F(WidgetGalleryScreenshot, TheBarsShowTheirValuesAndTheirStars) {
    EXPECT_EQ(Get("Bars/Area/Column/FillBar/Percent").text, "64%");
    const Rect& track = Get("Bars/Area/Column/FillBar/Track/Face").rect;
    Color green = Get("Bars/Area/Column/FillBar/Track/Fill").color;
    float y = track.y + track.height / 2;
    // The two samples lie either side of the 64% mark. On a track 200 pixels wide the fill should
    // end near 128, so the pixel at 110 must be green and the one at 150 clearly not.
    EXPECT_LT(Distance(shot.picture.At({track.x + track.width * 0.55f, y}), green), 0.15f)
        << "filled at 55%";
    EXPECT_GT(Distance(shot.picture.At({track.x + track.width * 0.75f, y}), green), 0.3f)
        << "not at 75%";

    EXPECT_EQ(Get("Bars/Area/Column/StarBar/Percent").text, "100%");
    const Rect& bar = Get("Bars/Area/Column/StarBar/Track/Face").rect;
    // Starts at the bar's left end, so the first star too must stand in from it, not on the very
    // edge.
    float left = bar.x;
    for (const char* star : {"Star1", "Star2", "Star3"}) {
        const Rect& r = Get(std::string("Bars/Area/Column/StarBar/") + star).rect;
        EXPECT_GT(r.x, left) << star << " to the right of the one before";
        // The star's centre, not its lower edge, must clear the bar's top, so a star may dip into
        // the bar.
        EXPECT_GT(r.y + r.height / 2, bar.y + bar.height) << star << " above the bar";
        EXPECT_GT(Inked(r, CardColour("Bars")), 0.3f) << star;
        left = r.x;
    }

    const Rect& timed = Get("Bars/Area/Column/TimedBar/Track/Face").rect;
    const Rect& end = Get("Bars/Area/Column/TimedBar/Star").rect;
    EXPECT_GT(end.height, timed.height) << "the end star has grown in";
    // Four pixels of play either way: for a bar ending at x = 300, a star 40 wide may begin
    // anywhere from 276 to 284.
    EXPECT_NEAR(end.x + end.width / 2, timed.x + timed.width, 4) << "at the bar's end";
}

TEST_F(WidgetGalleryScreenshot, TheDotsFillInTurnAndTheGuideTapsBesideItsLine) {
    std::vector<const ScreenObject*> dots, full, half;
    // Sorts the pieces by the last part of their path. Those with some other name fall into dots
    // as well, and the erase_if below takes them out again; without it they would upset the count
    // of five.
    for (const ScreenObject* o : Under("Dots and guide/Area/DotsBar/Dots/")) {
        (o->path.ends_with("/Dot")    ? dots
         : o->path.ends_with("/Full") ? full
         : o->path.ends_with("/Half") ? half
                                      : dots)
            .push_back(o);
    }
    std::erase_if(dots, [](const ScreenObject* o) { return !o->path.ends_with("/Dot"); });
    ASSERT_EQ(dots.size(), 5u);
    for (std::size_t i = 1; i < dots.size(); ++i) {
        // Walks the dots in the order they were listed, which must run left to right. One pixel of
        // overlap is tolerated for rounding: after a dot ending at x = 50, the next must begin
        // beyond 49.
        EXPECT_GT(dots[i]->rect.x, dots[i - 1]->rect.x + dots[i - 1]->rect.width - 1);
        EXPECT_NEAR(dots[i]->rect.y, dots[0]->rect.y, 1);
    }
    // Two full and one half make 2.5 dots of five, filled from the left. The counts are asserted,
    // not just expected, because the lines after them index into the lists.
    ASSERT_EQ(full.size(), 2u);
    EXPECT_TRUE(Inside(full[0]->rect, dots[0]->rect));
    EXPECT_TRUE(Inside(full[1]->rect, dots[1]->rect));
    ASSERT_EQ(half.size(), 1u);
    EXPECT_TRUE(Inside(half[0]->rect, dots[2]->rect));

    const ScreenObject& hand = Get("Dots and guide/Area/GuideStage/Guide/Hand/Hand");
    EXPECT_GT(Inked(hand.rect, CardColour("Dots and guide")), 0.2f) << "the hand is drawn";
    const ScreenObject& line = Get("Dots and guide/Area/GuideStage/Guide/Instruction/Text");
    EXPECT_EQ(line.text, "TAP TO START");
    // The text has to begin right of the hand's middle, so it may still reach over the hand's
    // right half.
    EXPECT_GT(line.rect.x, hand.rect.x + hand.rect.width / 2);
}

TEST_F(WidgetGalleryScreenshot, TheLevelButtonsAndTheOverlayWithItsFrameTime) {
    EXPECT_EQ(Get("Level buttons/Area/Column/Row/TapToStart/Face/Content/Label").text,
              "TAP TO START");
    EXPECT_EQ(Get("Level buttons/Area/Column/Row/Reload/Face/Content/Label").text, "NEXT");
    EXPECT_EQ(Get("Level buttons/Area/Column/Row/RateUs/Face/Content/Label").text, "RATE");
    const std::string overlay = "Level buttons/Area/Column/DevelopmentOverlay/";
    // regex_match needs the whole text to fit: "16.7 ms" passes, while "16 ms" and "16.70 ms" do
    // not.
    EXPECT_TRUE(std::regex_match(Get(overlay + "FrameTime").text, std::regex(R"(\d+\.\d ms)")))
        << Get(overlay + "FrameTime").text;
    for (const char* button : {"Win", "Lose", "AddCoins", "WipeSaves"}) {
        EXPECT_TRUE(Drawn(overlay + "Buttons/" + button + "/Face")) << button;
    }
}

TEST_F(WidgetGalleryScreenshot, TheOpenOptionsPanelShowsItsSwitchesAndOnlyTheTwoLinks) {
    const std::string card = "Options/Area/Stage/Options/Panel/Card/";
    const Rect& face = Get(card + "Face").rect;
    for (const char* piece : {"Sound/Face/Content/Icon", "Vibration/Face/Content/Icon",
                              "PrivacyPolicy/Face", "TermsOfUse/Face", "Close/Face"}) {
        EXPECT_TRUE(Inside(Get(card + piece).rect, face)) << piece;
    }
    // The icon is measured against its own button's face, not the card, since the button's colour
    // is what lies behind it.
    EXPECT_GT(Inked(Get(card + "Sound/Face/Content/Icon").rect, Get(card + "Sound/Face").color),
              0.1f);
    EXPECT_EQ(Get(card + "PrivacyPolicy/Face/Content/Label").text, "PRIVACY POLICY");
    EXPECT_EQ(Get(card + "TermsOfUse/Face/Content/Label").text, "TERMS OF USE");
    // This absence carries weight because the other two links were found on the same card above;
    // on its own it would also hold for a panel that never opened.
    EXPECT_FALSE(Drawn(card + "PrivacySettings/Face")) << "the privacy-settings link stays hidden";
}

}  // namespace
