// The start, win, VIP and unlock screens on the phones and tablets people hold and in a
// landscape window, read back from where the binary says it drew each piece (--screen-rects):
// on every screen shape the guide's hand keeps off TAP TO START, the win title clear of the
// unlock bar and the counter above it, SKIP clear of the VIP card, and the new soap's card
// under the days bar, all on screen; and a screen whose window is resized or whose phone is
// turned while it shows ends where it stands when shown at that size from the start.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "desktop/screenshot_support.h"

namespace {

using engine::Rect;
using test_support::Overlaps;
using test_support::Shot;

struct Size {
    int width, height;
    std::string Name() const { return std::to_string(width) + "x" + std::to_string(height); }
};

// Tall phones, 16:9 phones small and large, two tablets, and a landscape window (whose game
// stands in a 3:4 column).
const std::vector<Size> kSizes = {{390, 844},  {360, 800},   {540, 960}, {820, 1180},
                                  {768, 1024}, {1080, 1920}, {1600, 900}};

// The scenes shot at every size: the level's screens, and the unlock reveal over its days bar.
const std::vector<std::pair<std::string, std::string>> kScenes = {
    {"Start", "--scene LevelScreens_Start --frames 120"},
    {"Win", "--scene LevelScreens_Win --frames 120"},
    {"Vip", "--scene LevelScreens_Vip --frames 120"},
    {"Unlock", "--scene UnlockRevealPreview --frames 100"},
};

// A window made wide from a tall one, and a phone turned upright, half-way through the run.
struct Resize {
    Size from, to;
    std::string Key(const std::string& screen) const {
        return screen + from.Name() + "to" + to.Name();
    }
};
const std::vector<Resize> kResizes = {{{1080, 1920}, {1600, 900}}, {{844, 390}, {390, 844}}};

// The screens whose cards refit, and the part of each shot that is the screen's.
const std::vector<std::pair<std::string, std::string>> kRefitting = {
    {"Win", "HUD/LevelEndWinScreen/"},
    {"Vip", "HUD/SafeArea/VipStartScreen/"},
    {"Unlock", "UnlockRevealPreview/"},
};

class ScreenFitScreenshot : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        folder = test_support::FolderForShots();
        if (!folder) {
            return;
        }
        for (const Size& size : kSizes) {
            for (const auto& [screen, arguments] : kScenes) {
                std::string key = screen + size.Name();
                shots[key] = test_support::TakeShot(folder->path() / key,
                                                    arguments + " --size " + size.Name());
            }
        }
        for (const Resize& resize : kResizes) {
            for (const auto& [screen, root] : kRefitting) {
                const std::string key = resize.Key(screen);
                shots[key] = test_support::TakeShot(
                    folder->path() / key, ArgumentsOf(screen) + " --size " + resize.to.Name() +
                                              " --resized-from " + resize.from.Name());
            }
        }
    }
    static void TearDownTestSuite() { folder.reset(); }
    static std::string ArgumentsOf(const std::string& screen) {
        for (const auto& [name, arguments] : kScenes) {
            if (name == screen) {
                return arguments;
            }
        }
        throw std::logic_error("no scene for " + screen);
    }
    void SetUp() override {
        test_support::RequireShots(folder.get(), {});
        for (const auto& [key, shot] : shots) {
            if (IsSkipped() || HasFatalFailure()) {
                return;
            }
            test_support::RequireShots(folder.get(), {&shot});
        }
    }
    // Where `path` was drawn, on a window of `size` (in the game's column of a wide one).
    static Rect On(const Size& size, const std::string& screen, const std::string& path) {
        const Shot& shot = shots.at(screen + size.Name());
        const Rect rect = shot.Get(path).rect;
        const Rect whole{0, 0, static_cast<float>(shot.rects.width()),
                         static_cast<float>(shot.rects.height())};
        EXPECT_TRUE(test_support::Inside(rect, whole)) << path << " runs off the screen";
        return rect;
    }

    static inline std::unique_ptr<test_support::TempFolder> folder;
    static inline std::map<std::string, Shot> shots;
};

TEST_F(ScreenFitScreenshot, TheTappingHandKeepsOffTheWordsUnderIt) {
    const std::string screen = "HUD/SafeArea/StartScreen/";
    for (const Size& size : kSizes) {
        SCOPED_TRACE(size.Name());
        const Rect hand = On(size, "Start", "HUD/Guide/Hand/Hand");
        for (const char* words : {"TapToStart", "Hint"}) {
            EXPECT_FALSE(Overlaps(hand, On(size, "Start", screen + words))) << words;
        }
    }
}

TEST_F(ScreenFitScreenshot, TheWinTitleKeepsClearOfTheUnlockBarAndTheCounter) {
    const std::string screen = "HUD/LevelEndWinScreen/";
    const std::string bar = screen + "SafeArea/UnlockBarSlot/UnlockBar/";
    for (const Size& size : kSizes) {
        SCOPED_TRACE(size.Name());
        const Rect title = On(size, "Win", screen + "SafeArea/Card/Ribbon/Face");
        const Rect counter = On(size, "Win", screen + "CoinCounterPill/Face");
        for (const char* piece : {"Track/Face", "ItemBadge/Face"}) {
            SCOPED_TRACE(piece);
            const Rect part = On(size, "Win", bar + piece);
            EXPECT_FALSE(Overlaps(part, title));
            EXPECT_FALSE(Overlaps(part, counter));
            EXPECT_GT(part.y, title.y + title.height) << "the bar above the title";
        }
        EXPECT_FALSE(Overlaps(title, counter));
    }
}

TEST_F(ScreenFitScreenshot, SkipStandsClearOfTheVipCard) {
    const std::string page = "HUD/SafeArea/VipStartScreen/FrostPage/Card/";
    for (const Size& size : kSizes) {
        SCOPED_TRACE(size.Name());
        const Rect skip = On(size, "Vip", "HUD/SafeArea/VipStartScreen/VipSkipButton/Label");
        EXPECT_FALSE(Overlaps(skip, On(size, "Vip", page + "Face")));
        EXPECT_FALSE(Overlaps(skip, On(size, "Vip", page + "Ribbon/Face")));
        On(size, "Vip", page + "VipPlayButton_Frost/Face");
    }
}

TEST_F(ScreenFitScreenshot, TheNewSoapsCardStandsUnderTheDaysBar) {
    const std::string days = "UnlockRevealPreview/SafeArea/DaysBar/";
    const std::string card = "UnlockRevealPreview/UnlockScreen/SafeArea/Card/";
    for (const Size& size : kSizes) {
        SCOPED_TRACE(size.Name());
        const Rect track = On(size, "Unlock", days + "Track/Face");
        const Rect day = On(size, "Unlock", days + "DayPanel");
        const Rect shadow = On(size, "Unlock", card + "Shadow");
        EXPECT_LT(shadow.y + shadow.height, track.y) << "the card, shadow and all, below the bar";
        for (const char* piece :
             {"Face", "TitleBand/Face", "Reveal/Picture", "Text", "UnlockContinueButton/Face"}) {
            SCOPED_TRACE(piece);
            const Rect part = On(size, "Unlock", card + piece);
            EXPECT_FALSE(Overlaps(part, track));
            EXPECT_FALSE(Overlaps(part, day));
        }
    }
}

// Each piece of the screen (its particles aside, which were let go at the old size) where the
// same screen shown at the new size from the start puts it.
TEST_F(ScreenFitScreenshot, ScreensRefitWhenTheWindowIsResizedOrThePhoneTurned) {
    auto pieces = [](const Shot& shot, const std::string& root) {
        std::vector<const test_support::ScreenObject*> out;
        for (const test_support::ScreenObject* o : shot.rects.Under(root)) {
            if (o->kind != "particles" && o->kind != "ui-particles") {
                out.push_back(o);
            }
        }
        return out;
    };
    for (const Resize& resize : kResizes) {
        for (const auto& [screen, root] : kRefitting) {
            SCOPED_TRACE(resize.Key(screen));
            const auto shown = pieces(shots.at(screen + resize.to.Name()), root);
            const auto resized = pieces(shots.at(resize.Key(screen)), root);
            ASSERT_EQ(shown.size(), resized.size());
            ASSERT_FALSE(shown.empty());
            for (std::size_t i = 0; i < shown.size(); ++i) {
                SCOPED_TRACE(shown[i]->path);
                ASSERT_EQ(shown[i]->path, resized[i]->path);
                const Rect a = shown[i]->rect, b = resized[i]->rect;
                EXPECT_NEAR(a.x, b.x, 0.5f);
                EXPECT_NEAR(a.y, b.y, 0.5f);
                EXPECT_NEAR(a.width, b.width, 0.5f);
                EXPECT_NEAR(a.height, b.height, 0.5f);
            }
        }
    }
}

}  // namespace
