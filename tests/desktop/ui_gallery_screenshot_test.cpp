// The UI gallery drawn by the game under a virtual X server and read back against where the
// binary says it put each piece (--screen-rects): the section cards stacked down the screen,
// every icon drawn inside its card and none of them blank, every text inked, the buttons in
// their faces' colours, the motion row played through and confetti in the air.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "content/ui_kit/kit_icons.h"
#include "desktop/screenshot_support.h"

namespace {

using engine::Color;
using engine::Rect;
using engine::Vec2;
using test_support::Distance;
using test_support::Inside;
using test_support::ScreenObject;

// The gallery's section cards all hang under this path, so a change to the scene's layout above
// the cards is followed here once.
const std::string kSections = "UiGallery/SafeArea/Sections/Column/";

// All the tests read one picture: SetUpTestSuite draws the gallery a single time into static
// members, and SetUp hands that shot to RequireShots before each test. The tests must leave the
// shot as they found it, since the next one reads it too.
class UiGalleryScreenshot : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        folder = test_support::FolderForShots();
        // FolderForShots can come back null, and then no shot is taken. SetUp still passes the
        // null folder on to RequireShots.
        if (folder) {
            shot = test_support::TakeShot(folder->path(), "--scene UiGallery --frames 110");
        }
    }
    static void TearDownTestSuite() { folder.reset(); }
    void SetUp() override { test_support::RequireShots(folder.get(), {&shot}); }

    static inline std::unique_ptr<test_support::TempFolder> folder;
    static inline test_support::Shot shot;
};

TEST_F(UiGalleryScreenshot, TheSectionCardsStackDownTheScreenWithinIt) {
    // Rects measure y upwards, so a card's top is y + height. Starting from the picture's height,
    // each card's top may not pass the bottom of the card before it, which makes the order of the
    // names below part of the check.
    float above = static_cast<float>(shot.picture.height());
    for (const char* section : {"Panels", "Labels", "Buttons", "Icons", "Motion"}) {
        SCOPED_TRACE(section);
        const Rect& card = shot.Get(kSections + section + "/Face").rect;
        EXPECT_TRUE(Inside(card, {0, 0, static_cast<float>(shot.picture.width()),
                                  static_cast<float>(shot.picture.height())}));
        EXPECT_LE(card.y + card.height, above) << "below the one before, not over it";
        EXPECT_GT(card.width, shot.picture.width() * 0.8f);
        above = card.y;
        Color face = shot.Get(kSections + section + "/Face").color;
        // Six pixels in from the left edge at half height, clear of the corners.
        Vec2 middle = {card.x + 6, card.y + card.height / 2};
        EXPECT_LT(Distance(shot.picture.At(middle), face), 0.08f)
            << "the card's own colour at its edge";
    }
}

TEST_F(UiGalleryScreenshot, EveryIconIsDrawnInsideItsCardAndNoneIsBlank) {
    const Rect& card = shot.Get(kSections + "Icons/Face").rect;
    Color cream = shot.Get(kSections + "Icons/Face").color;
    std::set<std::string> looks;
    for (content::kit::Icon icon : content::kit::AllIcons()) {
        std::string name(content::kit::NameOf(icon));
        SCOPED_TRACE(name);
        const ScreenObject* found = nullptr;
        for (const ScreenObject* o : shot.rects.Under(kSections + "Icons/Area/Rows/")) {
            // The leading slash keeps a name from matching the tail of a longer one. If several
            // paths match, the last is taken.
            found = o->path.ends_with("/" + name) ? o : found;
        }
        ASSERT_NE(found, nullptr) << "the icon is not in the gallery";
        EXPECT_TRUE(Inside(found->rect, card));
        EXPECT_GT(found->rect.width, 30);
        EXPECT_GT(shot.Inked(found->rect, cream, 0.12f), 0.06f) << "blank";
        // A coarse print of the drawing, so no two icons come out the same.
        std::string print;
        // The print samples the centres of a 4 by 4 grid. Cell 6 is column 2, row 1, so it is read
        // at 0.625 of the width and 0.375 of the height. Each channel is cut to a coarse digit,
        // 0.5 giving 1 and 1.0 giving 3, so slight shading differences mostly vanish while shapes
        // and colours remain.
        for (int cell = 0; cell < 16; ++cell) {
            Rect r = found->rect;
            Vec2 p{r.x + r.width * ((cell % 4) + 0.5f) / 4,
                   r.y + r.height * ((cell / 4) + 0.5f) / 4};
            Color c = shot.picture.At(p);
            print += std::to_string(static_cast<int>(c.r * 3)) +
                     std::to_string(static_cast<int>(c.g * 3)) +
                     std::to_string(static_cast<int>(c.b * 3));
        }
        EXPECT_TRUE(looks.insert(print).second) << "drawn like another icon";
    }
}

TEST_F(UiGalleryScreenshot, EveryTextIsInkedInsideItsRect) {
    int texts = 0;
    for (const ScreenObject* o : shot.rects.Under("UiGallery/")) {
        if (o->text.empty()) {
            continue;
        }
        SCOPED_TRACE(o->path + " \"" + o->text + "\"");
        // Counted so that the loop can't pass by finding hardly any text.
        ++texts;
        // What lies under the text: the colour at the rect's corner, just inside it.
        Color ground = shot.picture.At({o->rect.x + 1, o->rect.y + 1});
        EXPECT_GT(shot.Inked(o->rect, ground), 0.03f) << "no letters drawn";
    }
    EXPECT_GT(texts, 15);
}

TEST_F(UiGalleryScreenshot, ButtonsShowTheirFacesColoursAndContent) {
    for (const char* button : {"Play", "Buy", "Close", "Claim", "Settings"}) {
        SCOPED_TRACE(button);
        std::string at = kSections + "Buttons/Area/Rows/";
        const ScreenObject* face = nullptr;
        for (const ScreenObject* o : shot.rects.Under(at)) {
            // Matching on the button's name and "/Face" together finds it in whichever row it
            // stands.
            face = o->path.ends_with(std::string("/") + button + "/Face") ? o : face;
        }
        ASSERT_NE(face, nullptr);
        // Between the rounded corners and the content: the face's colour.
        Vec2 edge{face->rect.x + face->rect.width / 2, face->rect.y + 4};
        EXPECT_LT(Distance(shot.picture.At(edge), face->color), 0.1f);
        EXPECT_GT(shot.Inked(face->rect, face->color), 0.04f) << "no icon or label on it";
    }
}

TEST_F(UiGalleryScreenshot, TheMotionRowPlaysThroughWithConfettiInTheAir) {
    for (const char* star : {"Star1", "Star2", "Star3"}) {
        const Rect& shown = shot.Get(kSections + "Motion/Area/Row/Stars/" + star).rect;
        // star + 4 skips the four letters of "Star", so "Star2" is compared with "Back2". A star
        // still growing would be narrower than its back by more than the one pixel allowed.
        const Rect& back =
            shot.Get(kSections + "Motion/Area/Row/Stars/Back" + std::string(star + 4)).rect;
        EXPECT_NEAR(shown.width, back.width, 1) << star << " grew to its full size";
    }
    EXPECT_EQ(shot.Get(kSections + "Motion/Area/Row/Coins/Counter").text, "1250");
    std::smatch found;
    // The particle count comes from the run's printed output, not the picture. The match points
    // into that string, which is static and so outlives it.
    ASSERT_TRUE(std::regex_search(shot.run.output, found, std::regex(R"((\d+) particles)")));
    EXPECT_GT(std::stoi(found[1]), 20);
}

}  // namespace
