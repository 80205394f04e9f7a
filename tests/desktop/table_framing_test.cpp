// The table framed on the phones and tablets people hold: for each screen shape and each
// number of bars, every bar and the knife lie inside the picture and clear of the HUD. This
// reads one drawn frame back; the knife's whole loop, frame by frame, is followed headless in
// cutting/knife_sweep_framing_test.cpp.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "desktop/png_picture.h"
#include "desktop/screen_rects.h"
#include "desktop/xvfb_run.h"
#include "foundation/saves/main_user_data_saver.h"
#include "foundation/saves/records/upgradable_save_data.h"
#include "foundation/saves/save_utility.h"
#include "foundation/saves/user_data_controller.h"
#include "platform/engine.h"
#include "support/temp_folder.h"

namespace {

using engine::Rect;
using test_support::ScreenObject;
using test_support::ScreenRects;

// A save folder of a player who bought `bars` - 1 extra bars.
void SaveBars(const std::filesystem::path& dataDir, int bars) {
    engine::EngineOptions options;
    options.dataDir = dataDir;
    engine::Engine game(options);
    Core::VN_GameManagement_MainUserDataSaver::CreateDirectoryIfNotExists();
    Game::Morvane::Upgrades::UpgradableSaveData quantity;
    quantity.upgradeCount = bars - 1;
    Core::VN_DataControl_UserDataController::SaveData(quantity, "Quantity");
    Core::VN_SavingSystem_SaveUtility::FlushWrites();
}

bool Inside(const Rect& r, int width, int height) {
    return r.x >= 0 && r.y >= 0 && r.x + r.width <= width && r.y + r.height <= height;
}

struct Screen {
    int width, height;
};

// The bars and the knife inside the game's screen and clear of the HUD's panels: the money
// counter, the upgrade buttons and the level bar once the level is under way.
void ExpectFramedClearOfTheHud(const ScreenRects& shown, int width, int height) {
    std::vector<const ScreenObject*> framed, panels;
    for (const ScreenObject& object : shown.objects()) {
        if (object.renderer && (object.path.starts_with("Slots/") ||
                                object.path.starts_with("KnifeRig/Knife/Looks/"))) {
            framed.push_back(&object);
        }
        if (object.path == "HUD/CoinCounterBackdrop/Face" ||
            object.path == "HUD/UpgradePanel/Face" || object.path.ends_with("/LevelBar/Face")) {
            panels.push_back(&object);
        }
    }
    ASSERT_FALSE(framed.empty());
    ASSERT_GE(panels.size(), 2u) << "no money counter or upgrade buttons";
    for (const ScreenObject* object : framed) {
        const Rect& r = object->rect;
        EXPECT_TRUE(Inside(r, width, height))
            << object->path << " at " << r.x << "," << r.y << " " << r.width << "x" << r.height;
        for (const ScreenObject* panel : panels) {
            EXPECT_FALSE(test_support::Overlaps(r, panel->rect))
                << object->path << " under " << panel->path;
        }
    }
}

TEST(TableFraming, EveryBarAndTheKnifeAreInViewOnPhonesAndTablets) {
    std::string why;
    if (!test_support::CanRunUnderXvfb(why)) {
        GTEST_SKIP() << why;
    }
    test_support::TempFolder folder;
    const char* keep = std::getenv("MORVANE_SHOTS_DIR");
    for (int bars = 1; bars <= 4; ++bars) {
        SaveBars(folder.path() / ("bars" + std::to_string(bars)), bars);
        if (keep) {
            SaveBars(std::filesystem::path(keep) / ("save-" + std::to_string(bars) + "bars"), bars);
        }
    }
    for (Screen screen :
         {Screen{390, 844}, Screen{360, 800}, Screen{820, 1180}, Screen{1080, 1920}}) {
        for (int bars = 1; bars <= 4; ++bars) {
            std::string size = std::to_string(screen.width) + "x" + std::to_string(screen.height);
            SCOPED_TRACE(size + ", " + std::to_string(bars) + " bars");
            std::filesystem::path data = folder.path() / ("bars" + std::to_string(bars));
            std::filesystem::path rects = folder.path() / "rects.json";
            // The loading screen goes first (90 frames); the bars stand a second later.
            auto run = test_support::RunUnderXvfb(
                "--frames 165 --size " + size + " --screenshot '" +
                (folder.path() / "shot.png").string() + "' --screen-rects '" + rects.string() +
                "' --data-dir '" + data.string() + "'");
            if (test_support::HadNoGlEs3(run)) {
                GTEST_SKIP() << "no OpenGL ES 3 under Xvfb here";
            }
            ScreenRects shown;
            ASSERT_EQ(run.status, 0) << run.output;
            ASSERT_TRUE(shown.Load(rects));
            ExpectFramedClearOfTheHud(shown, screen.width, screen.height);
            // MORVANE_SHOTS_DIR=DIR keeps each picture there, to look at.
            if (keep) {
                std::filesystem::copy_file(
                    folder.path() / "shot.png",
                    std::filesystem::path(keep) / (size + "-" + std::to_string(bars) + "bars.png"),
                    std::filesystem::copy_options::overwrite_existing);
            }
        }
    }
}

// A landscape desktop window shows the portrait game at full height in a centred column of
// 3:4, the rest a plain backdrop; the table is framed for the column and the money is as large
// as on a tablet.
TEST(TableFraming, ALandscapeWindowShowsThePortraitGameCentredAtFullHeight) {
    std::string why;
    if (!test_support::CanRunUnderXvfb(why)) {
        GTEST_SKIP() << why;
    }
    test_support::TempFolder folder;
    SaveBars(folder.path() / "data", 2);
    std::filesystem::path rects = folder.path() / "rects.json", png = folder.path() / "shot.png";
    auto run = test_support::RunUnderXvfb(
        "--frames 165 --size 1600x900 --screenshot '" + png.string() + "' --screen-rects '" +
        rects.string() + "' --data-dir '" + (folder.path() / "data").string() + "'");
    if (test_support::HadNoGlEs3(run)) {
        GTEST_SKIP() << "no OpenGL ES 3 under Xvfb here";
    }
    ASSERT_EQ(run.status, 0) << run.output;
    ScreenRects shown;
    test_support::PngPicture picture;
    ASSERT_TRUE(shown.Load(rects));
    ASSERT_TRUE(picture.Load(png));
    EXPECT_EQ(picture.width(), 1600);
    EXPECT_EQ(shown.height(), 900);
    EXPECT_EQ(shown.width(), 675);
    EXPECT_EQ(shown.left(), (1600 - 675) / 2);
    ExpectFramedClearOfTheHud(shown, shown.width(), shown.height());

    // Beside the column one colour; in it, the game's many.
    Rect leftBand{0, 0, static_cast<float>(shown.left()), 900};
    Rect rightBand{static_cast<float>(shown.left() + shown.width()), 0,
                   static_cast<float>(1600 - shown.left() - shown.width()), 900};
    engine::Color backdrop = picture.At({1, 1});
    for (const Rect& band : {leftBand, rightBand}) {
        EXPECT_EQ(picture.Count(band, [&](engine::Color c) { return c == backdrop; }),
                  static_cast<int>(band.width) * 900);
    }
    Rect column{static_cast<float>(shown.left()), 0, static_cast<float>(shown.width()), 900};
    EXPECT_GT(picture.Count(column, [&](engine::Color c) { return c != backdrop; }),
              shown.width() * 900 * 95 / 100);

    const ScreenObject* money = shown.Find("HUD/CoinCounter");
    ASSERT_NE(money, nullptr);
    // The share of the height a 16:9 phone gives it (about 5.7 percent): readable, and not
    // swollen with the window's width.
    EXPECT_GT(money->rect.height, 900 * 0.05f) << "the money's text is small on the desktop";
    EXPECT_LT(money->rect.height, 900 * 0.07f) << "the money's text swells on the desktop";
}

}  // namespace
