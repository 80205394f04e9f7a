// The UI gallery drawn by the game under a virtual X server and read back against where the
// binary says it put each piece (--screen-rects): the section cards stacked down the screen,
// every icon drawn inside its card and none of them blank, every text inked, the buttons in
// their faces' colours, the motion row played through and confetti in the air.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "content/ui_kit/kit_icons.h"
#include "desktop/png_picture.h"
#include "desktop/screen_rects.h"
#include "desktop/xvfb_run.h"
#include "support/temp_folder.h"

namespace {

using engine::Color;
using engine::Rect;
using engine::Vec2;
using test_support::ScreenObject;

const std::string kSections = "UiGallery/SafeArea/Sections/Column/";

float Distance(Color a, Color b) {
    return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) +
                     (a.b - b.b) * (a.b - b.b));
}

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x - 1 && inner.y >= outer.y - 1 &&
           inner.x + inner.width <= outer.x + outer.width + 1 &&
           inner.y + inner.height <= outer.y + outer.height + 1;
}

class UiGalleryScreenshot : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        std::string why;
        if (!test_support::CanRunUnderXvfb(why)) {
            GTEST_SKIP() << why;
        }
        folder = new test_support::TempFolder();
        auto png = folder->path() / "gallery.png", json = folder->path() / "rects.json";
        run = test_support::RunUnderXvfb(
            "--scene UiGallery --frames 110 --screenshot '" + png.string() + "' --screen-rects '" +
            json.string() + "' --data-dir '" + (folder->path() / "data").string() + "'");
        loaded = run.status == 0 && picture.Load(png) && rects.Load(json);
    }
    static void TearDownTestSuite() {
        delete folder;
        folder = nullptr;
    }
    void SetUp() override {
        if (!folder) {
            GTEST_SKIP();
        }
        if (test_support::HadNoGlEs3(run)) {
            GTEST_SKIP() << "no OpenGL ES 3 under Xvfb here: " << run.output;
        }
        ASSERT_TRUE(loaded) << run.output;
    }

    static const ScreenObject& Get(const std::string& path) {
        const ScreenObject* found = rects.Find(path);
        if (!found) {
            throw std::runtime_error("nothing drawn at " + path);
        }
        return *found;
    }
    // The share of pixels in `rect` (every second one) that stand off `ground`.
    static float Inked(const Rect& rect, Color ground, float by = 0.25f) {
        int all = 0, inked = 0;
        for (float y = rect.y + 0.5f; y < rect.y + rect.height; y += 2) {
            for (float x = rect.x + 0.5f; x < rect.x + rect.width; x += 2) {
                ++all;
                inked += Distance(picture.At({x, y}), ground) > by ? 1 : 0;
            }
        }
        return all ? static_cast<float>(inked) / static_cast<float>(all) : 0;
    }
    // Every drawn object whose path begins with `prefix`.
    static std::vector<const ScreenObject*> Under(const std::string& prefix) {
        std::vector<const ScreenObject*> out;
        for (const ScreenObject& o : rects.objects()) {
            if (o.path.starts_with(prefix)) {
                out.push_back(&o);
            }
        }
        return out;
    }

    static inline test_support::TempFolder* folder = nullptr;
    static inline testing_support::RunResult run;
    static inline test_support::PngPicture picture;
    static inline test_support::ScreenRects rects;
    static inline bool loaded = false;
};

TEST_F(UiGalleryScreenshot, TheSectionCardsStackDownTheScreenWithinIt) {
    float above = static_cast<float>(picture.height());
    for (const char* section : {"Panels", "Labels", "Buttons", "Icons", "Motion"}) {
        SCOPED_TRACE(section);
        const Rect& card = Get(kSections + section + "/Face").rect;
        EXPECT_TRUE(Inside(card, {0, 0, static_cast<float>(picture.width()),
                                  static_cast<float>(picture.height())}));
        EXPECT_LE(card.y + card.height, above) << "below the one before, not over it";
        EXPECT_GT(card.width, picture.width() * 0.8f);
        above = card.y;
        Color face = Get(kSections + section + "/Face").color;
        Vec2 middle = {card.x + 6, card.y + card.height / 2};
        EXPECT_LT(Distance(picture.At(middle), face), 0.08f) << "the card's own colour at its edge";
    }
}

TEST_F(UiGalleryScreenshot, EveryIconIsDrawnInsideItsCardAndNoneIsBlank) {
    const Rect& card = Get(kSections + "Icons/Face").rect;
    Color cream = Get(kSections + "Icons/Face").color;
    std::set<std::string> looks;
    for (content::kit::Icon icon : content::kit::AllIcons()) {
        std::string name(content::kit::NameOf(icon));
        SCOPED_TRACE(name);
        const ScreenObject* found = nullptr;
        for (const ScreenObject* o : Under(kSections + "Icons/Area/Rows/")) {
            found = o->path.ends_with("/" + name) ? o : found;
        }
        ASSERT_NE(found, nullptr) << "the icon is not in the gallery";
        EXPECT_TRUE(Inside(found->rect, card));
        EXPECT_GT(found->rect.width, 30);
        EXPECT_GT(Inked(found->rect, cream, 0.12f), 0.06f) << "blank";
        // A coarse print of the drawing, so no two icons come out the same.
        std::string print;
        for (int cell = 0; cell < 16; ++cell) {
            Rect r = found->rect;
            Vec2 p{r.x + r.width * ((cell % 4) + 0.5f) / 4,
                   r.y + r.height * ((cell / 4) + 0.5f) / 4};
            Color c = picture.At(p);
            print += std::to_string(static_cast<int>(c.r * 3)) +
                     std::to_string(static_cast<int>(c.g * 3)) +
                     std::to_string(static_cast<int>(c.b * 3));
        }
        EXPECT_TRUE(looks.insert(print).second) << "drawn like another icon";
    }
}

TEST_F(UiGalleryScreenshot, EveryTextIsInkedInsideItsRect) {
    int texts = 0;
    for (const ScreenObject* o : Under("UiGallery/")) {
        if (o->text.empty()) {
            continue;
        }
        SCOPED_TRACE(o->path + " \"" + o->text + "\"");
        ++texts;
        // What lies under the text: the colour at the rect's corner, just inside it.
        Color ground = picture.At({o->rect.x + 1, o->rect.y + 1});
        EXPECT_GT(Inked(o->rect, ground), 0.03f) << "no letters drawn";
    }
    EXPECT_GT(texts, 15);
}

TEST_F(UiGalleryScreenshot, ButtonsShowTheirFacesColoursAndContent) {
    for (const char* button : {"Play", "Buy", "Close", "Claim", "Settings"}) {
        SCOPED_TRACE(button);
        std::string at = kSections + "Buttons/Area/Rows/";
        const ScreenObject* face = nullptr;
        for (const ScreenObject* o : Under(at)) {
            face = o->path.ends_with(std::string("/") + button + "/Face") ? o : face;
        }
        ASSERT_NE(face, nullptr);
        // Between the rounded corners and the content: the face's colour.
        Vec2 edge{face->rect.x + face->rect.width / 2, face->rect.y + 4};
        EXPECT_LT(Distance(picture.At(edge), face->color), 0.1f);
        EXPECT_GT(Inked(face->rect, face->color), 0.04f) << "no icon or label on it";
    }
}

TEST_F(UiGalleryScreenshot, TheMotionRowPlaysThroughWithConfettiInTheAir) {
    for (const char* star : {"Star1", "Star2", "Star3"}) {
        const Rect& shown = Get(kSections + "Motion/Area/Row/Stars/" + star).rect;
        const Rect& back =
            Get(kSections + "Motion/Area/Row/Stars/Back" + std::string(star + 4)).rect;
        EXPECT_NEAR(shown.width, back.width, 1) << star << " grew to its full size";
    }
    EXPECT_EQ(Get(kSections + "Motion/Area/Row/Coins/Counter").text, "1250");
    std::smatch found;
    ASSERT_TRUE(std::regex_search(run.output, found, std::regex(R"((\d+) particles)")));
    EXPECT_GT(std::stoi(found[1]), 20);
}

}  // namespace
