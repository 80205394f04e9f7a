// Runs the feedback gallery under a virtual X server and reads the picture back against where
// the binary says the last frame put things (--screen-rects): before the win celebration the
// win panel is plain; once it plays, confetti of every palette colour lies over the panel and
// around it, and the praise caption shows a word in capitals, in its gold, in its own rect.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/development/feedback_gallery/feedback_gallery_scene.h"
#include "desktop/screenshot_support.h"

namespace {

using engine::Color;
using engine::Rect;
using test_support::PngPicture;
using test_support::ScreenObject;
using test_support::Shot;

// As authored in content/resources/Feedback.json; the yellow is left out, being close to the
// caption's gold.
const Color kConfetti[] = {{1.0f, 0.30f, 0.35f, 1},
                           {0.30f, 0.80f, 0.40f, 1},
                           {0.25f, 0.60f, 1.0f, 1},
                           {0.80f, 0.40f, 1.0f, 1}};
const Color kCaptionGold{1.0f, 0.86f, 0.22f, 1};
const std::string kCaption = "FeedbackOverlay/Caption/CaptionLook/CaptionText";

Shot TakeShot(const std::filesystem::path& folder, int frames) {
    return test_support::TakeShot(folder, std::string("--scene ") + content::kFeedbackGalleryScene +
                                              " --frames " + std::to_string(frames));
}

bool Near(Color a, Color b, float within = 0.15f) {
    return std::fabs(a.r - b.r) < within && std::fabs(a.g - b.g) < within &&
           std::fabs(a.b - b.b) < within;
}

int CountNear(const PngPicture& picture, const Rect& rect, Color colour, float within = 0.15f) {
    return picture.Count(rect, [colour, within](Color c) { return Near(c, colour, within); });
}

class FeedbackScreenshot : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        folder = test_support::FolderForShots();
        if (folder) {
            // 60 frames a second: the celebration starts at frame 15.
            before = TakeShot(folder->path() / "before", 10);
            during = TakeShot(folder->path() / "during", 45);
        }
    }
    static void TearDownTestSuite() { folder.reset(); }
    void SetUp() override {
        test_support::RequireShots(folder.get(), {&before, &during});
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        for (const Shot* shot : {&before, &during}) {
            const ScreenObject* panel =
                shot->rects.Find(std::string("Screen/") + content::feedback_gallery::kWinPanel);
            ASSERT_NE(panel, nullptr);
        }
    }
    static Rect PanelOf(const Shot& shot) {
        return shot.rects.Find(std::string("Screen/") + content::feedback_gallery::kWinPanel)->rect;
    }
    static Rect Screen(const Shot& shot) {
        return {0, 0, static_cast<float>(shot.picture.width()),
                static_cast<float>(shot.picture.height())};
    }

    static inline std::unique_ptr<test_support::TempFolder> folder;
    static inline Shot before, during;
};

TEST_F(FeedbackScreenshot, ConfettiOfEveryColourFliesOverTheWinPanelOnceTheWinPlays) {
    int systems = 0, particles = 0;
    for (const ScreenObject& object : during.rects.objects()) {
        if (object.kind == "ui-particles" &&
            object.path.find("WinConfetti/") != std::string::npos) {
            ++systems;
            particles += object.count;
            EXPECT_TRUE(test_support::Overlaps(object.rect, PanelOf(during))) << object.path;
        }
    }
    EXPECT_EQ(systems, 2);
    EXPECT_GT(particles, 100);
    for (Color colour : kConfetti) {
        SCOPED_TRACE(testing::Message() << colour.r << " " << colour.g << " " << colour.b);
        EXPECT_LT(CountNear(before.picture, Screen(before), colour), 20)
            << "confetti before the win";
        EXPECT_GT(CountNear(during.picture, PanelOf(during), colour), 60)
            << "no confetti of this colour over the panel";
        EXPECT_GT(CountNear(during.picture, Screen(during), colour),
                  CountNear(during.picture, PanelOf(during), colour))
            << "confetti only on the panel";
    }
}

TEST_F(FeedbackScreenshot, ThePraiseCaptionShowsACapitalWordInGoldInItsRect) {
    EXPECT_EQ(before.rects.Find(kCaption), nullptr) << "a caption before the win";
    const ScreenObject* caption = during.rects.Find(kCaption);
    ASSERT_NE(caption, nullptr);
    ASSERT_GE(caption->text.size(), 2u);
    EXPECT_EQ(caption->text.back(), '!');
    EXPECT_TRUE(std::none_of(caption->text.begin(), caption->text.end(), [](unsigned char c) {
        return std::islower(c);
    })) << caption->text;
    int gold = CountNear(during.picture, caption->rect, kCaptionGold, 0.1f);
    EXPECT_GT(gold, 1500) << caption->text << " is not drawn in its rect";
    EXPECT_LT(CountNear(before.picture, caption->rect, kCaptionGold, 0.1f), 50);
}

}  // namespace
