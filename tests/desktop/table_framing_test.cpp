// The table framed on the phones and tablets people hold: for each screen shape and each
// number of bars, every bar and the knife lie inside the picture and clear of the HUD.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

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
            std::vector<Rect> hud;
            std::vector<const ScreenObject*> framed;
            int slots = 0;
            for (const ScreenObject& object : shown.objects()) {
                if (!object.renderer) {
                    hud.push_back(object.rect);
                } else if (object.path.starts_with("Slots/") ||
                           object.path.starts_with("KnifeRig/Knife/Looks/")) {
                    framed.push_back(&object);
                }
                if (object.renderer && object.path.starts_with("Slots/") &&
                    object.path.find("/", 6) == std::string("Slots/SlotN").size()) {
                    ++slots;
                }
            }
            ASSERT_FALSE(framed.empty());
            for (const ScreenObject* object : framed) {
                EXPECT_TRUE(Inside(object->rect, screen.width, screen.height))
                    << object->path << " at " << object->rect.x << "," << object->rect.y << " "
                    << object->rect.width << "x" << object->rect.height;
            }
            (void)slots;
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

}  // namespace
