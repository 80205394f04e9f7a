// The unlock and end-of-day screens drawn by the game under a virtual X server and read back
// against where the binary says it put each piece (--screen-rects): the bar towards the next
// soap caught half-way, the lavender soap revealed in its colours with confetti about, and the
// end of day 1 with its bonus and buttons on the card.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "desktop/png_picture.h"
#include "desktop/screen_rects.h"
#include "desktop/xvfb_run.h"
#include "support/temp_folder.h"

namespace {

using engine::Color;
using engine::Rect;
using test_support::ScreenObject;

float Distance(Color a, Color b) {
    return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) +
                     (a.b - b.b) * (a.b - b.b));
}

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x - 1 && inner.y >= outer.y - 1 &&
           inner.x + inner.width <= outer.x + outer.width + 1 &&
           inner.y + inner.height <= outer.y + outer.height + 1;
}

struct Shot {
    testing_support::RunResult run;
    test_support::PngPicture picture;
    test_support::ScreenRects rects;
    bool loaded = false;

    const ScreenObject& Get(const std::string& path) const {
        const ScreenObject* found = rects.Find(path);
        if (!found) {
            throw std::runtime_error("nothing drawn at " + path);
        }
        return *found;
    }
    int Count(const std::string& path) const {
        int n = 0;
        for (const ScreenObject& o : rects.objects()) {
            n += o.path == path ? 1 : 0;
        }
        return n;
    }
    // The share of the rect's pixels (every second one) standing off `ground`.
    float Inked(const Rect& rect, Color ground) const {
        int all = 0, inked = 0;
        for (float y = rect.y + 0.5f; y < rect.y + rect.height; y += 2) {
            for (float x = rect.x + 0.5f; x < rect.x + rect.width; x += 2) {
                ++all;
                inked += Distance(picture.At({x, y}), ground) > 0.25f ? 1 : 0;
            }
        }
        return all ? static_cast<float>(inked) / static_cast<float>(all) : 0;
    }
};

class EndOfLevelScreenshot : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        std::string why;
        if (!test_support::CanRunUnderXvfb(why)) {
            GTEST_SKIP() << why;
        }
        folder = new test_support::TempFolder();
        for (auto [scene, frames] : {std::pair{"UnlockBarPreview", 60},
                                     {"UnlockRevealPreview", 100},
                                     {"EndDayPreview", 40}}) {
            auto png = folder->path() / (std::string(scene) + ".png");
            auto json = folder->path() / (std::string(scene) + ".json");
            Shot& shot = shots[scene];
            shot.run = test_support::RunUnderXvfb(
                std::string("--scene ") + scene + " --frames " + std::to_string(frames) +
                " --screenshot '" + png.string() + "' --screen-rects '" + json.string() +
                "' --data-dir '" + (folder->path() / scene).string() + "'");
            shot.loaded = shot.run.status == 0 && shot.picture.Load(png) && shot.rects.Load(json);
        }
    }
    static void TearDownTestSuite() {
        delete folder;
        folder = nullptr;
    }
    static const Shot& Take(const std::string& scene) { return shots.at(scene); }
    void SetUp() override {
        if (!folder) {
            GTEST_SKIP();
        }
        for (auto& [scene, shot] : shots) {
            if (test_support::HadNoGlEs3(shot.run)) {
                GTEST_SKIP() << "no OpenGL ES 3 under Xvfb here: " << shot.run.output;
            }
            ASSERT_TRUE(shot.loaded) << scene << ": " << shot.run.output;
        }
    }

    static inline test_support::TempFolder* folder = nullptr;
    static inline std::map<std::string, Shot> shots;
};

TEST_F(EndOfLevelScreenshot, TheUnlockBarIsCaughtHalfWayTowardsTheSoapsSilhouette) {
    const Shot& shot = Take("UnlockBarPreview");
    const std::string bar = "UnlockBarPreview/SafeArea/Card/UnlockBar/";
    const ScreenObject& fill = shot.Get(bar + "Track/Fill");
    const Rect& card = shot.Get("UnlockBarPreview/SafeArea/Card/Face").rect;
    EXPECT_TRUE(Inside(shot.Get(bar + "Track/Face").rect, card));
    EXPECT_TRUE(Inside(shot.Get(bar + "ItemBadge/Face").rect, card));
    // Along the fill's middle row: its colour up to the fill's end, then the track.
    float y = fill.rect.y + fill.rect.height / 2;
    int filled = 0, across = 0;
    for (float x = fill.rect.x + 0.5f; x < fill.rect.x + fill.rect.width; x += 1) {
        ++across;
        filled += Distance(shot.picture.At({x, y}), fill.color) < 0.12f ? 1 : 0;
    }
    float share = static_cast<float>(filled) / static_cast<float>(across);
    EXPECT_GT(share, 0.36f) << "past the 34 percent it started from";
    EXPECT_LT(share, 0.65f) << "short of the 67 percent it goes to";
    const ScreenObject& item = shot.Get(bar + "ItemBadge/Item");
    Color badge = shot.Get(bar + "ItemBadge/Face").color;
    EXPECT_GT(shot.Inked(item.rect, badge), 0.3f) << "the silhouette is drawn";
    Color middle =
        shot.picture.At({item.rect.x + item.rect.width / 2, item.rect.y + item.rect.height / 2});
    EXPECT_LT(std::abs(middle.r - middle.g) + std::abs(middle.g - middle.b), 0.12f) << "in grey";
    // The days bar above: level 2 of day 1, one dot won.
    EXPECT_EQ(shot.Get("UnlockBarPreview/SafeArea/DaysBar/DayPanel").text, "DAY 1");
    EXPECT_EQ(shot.Count("UnlockBarPreview/SafeArea/DaysBar/Track/Dots/Dot/Ring/Face"), 3);
    EXPECT_EQ(shot.Count("UnlockBarPreview/SafeArea/DaysBar/Track/Dots/Dot/Full"), 1);
}

TEST_F(EndOfLevelScreenshot, TheUnlockedSoapIsRevealedInItsColoursWithConfettiAbout) {
    const Shot& shot = Take("UnlockRevealPreview");
    const std::string card = "UnlockRevealPreview/UnlockScreen/SafeArea/Card/";
    const Rect& face = shot.Get(card + "Face").rect;
    const ScreenObject& picture = shot.Get(card + "Reveal/Picture");
    EXPECT_TRUE(Inside(picture.rect, face));
    EXPECT_GT(picture.rect.width, face.width * 0.3f) << "the reveal has grown to its size";
    Color lavender{0.72f, 0.62f, 0.9f, 1};
    int soap =
        shot.picture.Count(picture.rect, [&](Color c) { return Distance(c, lavender) < 0.15f; });
    EXPECT_GT(soap, picture.rect.width * picture.rect.height * 0.2f) << "a lavender bar";
    const ScreenObject& text = shot.Get(card + "Text");
    EXPECT_EQ(text.text, "LAVENDER SOAP UNLOCKED!");
    EXPECT_GT(shot.Inked(text.rect, shot.Get(card + "Face").color), 0.05f);
    EXPECT_EQ(shot.Get(card + "UnlockContinueButton/Face/Content/Label").text, "CONTINUE");
    for (const char* piece : {"Text", "UnlockContinueButton/Face", "TitleBand/Face"}) {
        EXPECT_TRUE(Inside(shot.Get(card + piece).rect, face)) << piece;
        EXPECT_FALSE(test_support::Overlaps(shot.Get(card + piece).rect, picture.rect)) << piece;
    }
    // Confetti: its bright colours on the dim backdrop, well outside the card.
    Color dim = shot.picture.At({4, 4});
    Rect below{0, 0, static_cast<float>(shot.picture.width()), face.y - 10};
    int bright = shot.picture.Count(below, [&](Color c) { return Distance(c, dim) > 0.4f; });
    EXPECT_GT(bright, 20);
}

TEST_F(EndOfLevelScreenshot, TheEndOfDayShowsTheDayItsBonusAndItsTwoButtonsOnTheCard) {
    const Shot& shot = Take("EndDayPreview");
    const std::string root = "EndDayPreview/EndDayScreen/SafeArea/";
    const Rect& card = shot.Get(root + "Card/Face").rect;
    const ScreenObject& title = shot.Get(root + "Card/TitleBand/Title");
    EXPECT_EQ(title.text, "DAY 1 \n COMPLETE!");
    EXPECT_GT(shot.Inked(title.rect, shot.Get(root + "Card/TitleBand/Face").color), 0.08f);
    EXPECT_EQ(shot.Get(root + "Card/Bonus/Amount").text, "250");
    EXPECT_EQ(shot.Get(root + "Money/Counter").text, "1380") << "the banked coins";
    EXPECT_EQ(shot.Get(root + "Card/DayClaimButton/Face/Content/Label").text, "CLAIM");
    EXPECT_EQ(shot.Get(root + "Card/DayNoThanksButton/Face/Content/Label").text, "NO THANKS");
    std::vector<std::string> pieces = {"Card/TitleBand/Face", "Card/Bonus/Face",
                                       "Card/DayClaimButton/Face", "Card/DayNoThanksButton/Face"};
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const ScreenObject& piece = shot.Get(root + pieces[i]);
        EXPECT_TRUE(Inside(piece.rect, card)) << pieces[i];
        Color at = shot.picture.At({piece.rect.x + 4, piece.rect.y + piece.rect.height / 2});
        EXPECT_LT(Distance(at, piece.color), 0.1f) << pieces[i] << " in its own colour";
        for (std::size_t j = i + 1; j < pieces.size(); ++j) {
            EXPECT_FALSE(test_support::Overlaps(piece.rect, shot.Get(root + pieces[j]).rect))
                << pieces[i] << " and " << pieces[j];
        }
    }
    const Rect& icon = shot.Get(root + "Money/CoinIcon").rect;
    EXPECT_GT(icon.y, card.y + card.height) << "the counter the coins fly to is above the card";
}

}  // namespace
