// The unlock and end-of-day screens drawn by the game under a virtual X server and read back
// against where the binary says it put each piece (--screen-rects): the bar towards the next
// soap caught half-way, the lavender soap revealed in its colours with confetti about, and the
// end of day 1 with its bonus and buttons on the card.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "desktop/screenshot_support.h"

namespace {

using engine::Color;
using engine::Rect;
using test_support::Distance;
using test_support::Inside;
using test_support::ScreenObject;
using test_support::Shot;

// How many objects stand at exactly `path`.
int CountAt(const test_support::Shot& shot, const std::string& path) {
    // Dots and the like repeat under one path, so a test that needs their number counts them here.
    // The whole path has to match: "Dot/Full" is not counted for "Dot", and a path nobody stands
    // at gives 0.
    int n = 0;
    for (const ScreenObject& o : shot.rects.objects()) {
        n += o.path == path ? 1 : 0;
    }
    return n;
}

// Runs the game once per scene for the whole suite, and the tests then read the shared pictures
// and rects without changing them. Rects and picture points share one coordinate system in pixels,
// with y growing upwards from the bottom of the window.
class EndOfLevelScreenshot : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        folder = test_support::FolderForShots();
        // With no folder nothing is run and the map stays empty; SetUp then passes the null folder
        // on to RequireShots before a test body can ask for a shot.
        if (!folder) {
            return;
        }
        // The first pair is spelled out because it fixes the element type for the braced ones
        // after it. The number is how many frames the scene runs, which decides the moment of its
        // animation that the picture catches.
        for (auto [scene, frames] : {std::pair{"UnlockBarPreview", 60},
                                     {"UnlockRevealPreview", 100},
                                     {"EndDayPreview", 40}}) {
            shots[scene] = test_support::TakeShot(
                folder->path() / scene,
                std::string("--scene ") + scene + " --frames " + std::to_string(frames));
        }
    }
    static void TearDownTestSuite() { folder.reset(); }
    // Uses at(), so a scene name that was never taken throws instead of quietly adding an empty
    // shot to the map.
    static const Shot& Take(const std::string& scene) { return shots.at(scene); }
    void SetUp() override {
        // Indexing with [] creates an empty Shot for a scene that was not taken, so these pointers
        // are valid even then. Map entries do not move when others are added, so the earlier
        // pointers stay good while the list is built.
        test_support::RequireShots(
            folder.get(),
            {&shots["UnlockBarPreview"], &shots["UnlockRevealPreview"], &shots["EndDayPreview"]});
    }

    static inline std::unique_ptr<test_support::TempFolder> folder;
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
    // The fill's rect covers more than its coloured part, so progress has to be read from pixels.
    // Sampling starts half a pixel in and steps by one: a rect 100 wide gives 100 samples, and 50
    // in the fill's colour make a share of 0.5. A rect of zero width would give 0/0, which fails
    // both bounds below.
    int filled = 0, across = 0;
    for (float x = fill.rect.x + 0.5f; x < fill.rect.x + fill.rect.width; x += 1) {
        ++across;
        filled += Distance(shot.picture.At({x, y}), fill.color) < 0.12f ? 1 : 0;
    }
    float share = static_cast<float>(filled) / static_cast<float>(across);
    // Both bounds sit two points inside the animation's ends, 34 and 67 percent, so a bar that has
    // not started or has already finished fails.
    EXPECT_GT(share, 0.36f) << "past the 34 percent it started from";
    EXPECT_LT(share, 0.65f) << "short of the 67 percent it goes to";
    const ScreenObject& item = shot.Get(bar + "ItemBadge/Item");
    Color badge = shot.Get(bar + "ItemBadge/Face").color;
    EXPECT_GT(shot.Inked(item.rect, badge), 0.3f) << "the silhouette is drawn";
    Color middle =
        shot.picture.At({item.rect.x + item.rect.width / 2, item.rect.y + item.rect.height / 2});
    // Grey has equal channels, so the two differences add up to about 0 whatever its brightness.
    // The lavender the soap has once unlocked, 0.72/0.62/0.9, would give 0.10 + 0.28 = 0.38 and
    // fail.
    EXPECT_LT(std::abs(middle.r - middle.g) + std::abs(middle.g - middle.b), 0.12f) << "in grey";
    // The days bar above: level 2 of day 1, one dot won.
    EXPECT_EQ(shot.Get("UnlockBarPreview/SafeArea/DaysBar/DayPanel").text, "DAY 1");
    EXPECT_EQ(CountAt(shot, "UnlockBarPreview/SafeArea/DaysBar/Track/Dots/Dot/Ring/Face"), 3);
    EXPECT_EQ(CountAt(shot, "UnlockBarPreview/SafeArea/DaysBar/Track/Dots/Dot/Full"), 1);
}

TEST_F(EndOfLevelScreenshot, TheUnlockedSoapIsRevealedInItsColoursWithConfettiAbout) {
    const Shot& shot = Take("UnlockRevealPreview");
    const std::string card = "UnlockRevealPreview/UnlockScreen/SafeArea/Card/";
    const Rect& face = shot.Get(card + "Face").rect;
    const ScreenObject& picture = shot.Get(card + "Reveal/Picture");
    EXPECT_TRUE(Inside(picture.rect, face));
    // Guards the checks that follow: a picture caught while still tiny could pass for inside the
    // card and clear of its neighbours.
    EXPECT_GT(picture.rect.width, face.width * 0.3f) << "the reveal has grown to its size";
    Color lavender{0.72f, 0.62f, 0.9f, 1};
    // Counts pixels near the lavender rather than probing one point, since shading and highlights
    // may move single pixels away from it. For a picture of 100 by 100 more than 2000 have to
    // match.
    int soap =
        shot.picture.Count(picture.rect, [&](Color c) { return Distance(c, lavender) < 0.15f; });
    EXPECT_GT(soap, picture.rect.width * picture.rect.height * 0.2f) << "a lavender bar";
    const ScreenObject& text = shot.Get(card + "Text");
    EXPECT_EQ(text.text, "LAVENDER SOAP UNLOCKED!");
    EXPECT_GT(shot.Inked(text.rect, shot.Get(card + "Face").color), 0.05f);
    EXPECT_EQ(shot.Get(card + "UnlockContinueButton/Face/Content/Label").text, "CONTINUE");
    // These pieces share the card with the reveal, so each must stay within the face and leave the
    // fully grown picture uncovered.
    for (const char* piece : {"Text", "UnlockContinueButton/Face", "TitleBand/Face"}) {
        EXPECT_TRUE(Inside(shot.Get(card + piece).rect, face)) << piece;
        EXPECT_FALSE(test_support::Overlaps(shot.Get(card + piece).rect, picture.rect)) << piece;
    }
    // Confetti: its bright colours on the dim backdrop, well outside the card.
    Color dim = shot.picture.At({4, 4});
    // The full width of the window from its bottom edge up to 10 pixels under the card: with the
    // face at y 200 it spans 0 to 190. The gap keeps the card's own edge out of the count.
    Rect below{0, 0, static_cast<float>(shot.picture.width()), face.y - 10};
    int bright = shot.picture.Count(below, [&](Color c) { return Distance(c, dim) > 0.4f; });
    EXPECT_GT(bright, 20);
}

TEST_F(EndOfLevelScreenshot, TheEndOfDayShowsTheDayItsBonusAndItsTwoButtonsOnTheCard) {
    const Shot& shot = Take("EndDayPreview");
    // Stops at SafeArea because the money counter stands beside the card, not in it.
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
        // Probes 4 pixels in from the left edge at half height, since a label in the middle could
        // hide the face's colour.
        Color at = shot.picture.At({piece.rect.x + 4, piece.rect.y + piece.rect.height / 2});
        EXPECT_LT(Distance(at, piece.color), 0.1f) << pieces[i] << " in its own colour";
        // Starting at i + 1 compares each pair once and never a piece with itself: four pieces
        // make six pairs.
        for (std::size_t j = i + 1; j < pieces.size(); ++j) {
            EXPECT_FALSE(test_support::Overlaps(piece.rect, shot.Get(root + pieces[j]).rect))
                << pieces[i] << " and " << pieces[j];
        }
    }
    const Rect& icon = shot.Get(root + "Money/CoinIcon").rect;
    // With y growing upwards, the card's top is y plus height: for a card at 100 that is 300 high,
    // the icon has to start above 400.
    EXPECT_GT(icon.y, card.y + card.height) << "the counter the coins fly to is above the card";
}

}  // namespace
