// The knife framed along its whole sweep: the game run headless on each screen shape people
// hold, with one to four bars, the knife followed through a full loop, from its far turn to
// its near one and back; every frame of it inside the screen and clear of the money counter,
// the level bar and the upgrade buttons. On phones the table also comes down to the buttons
// instead of leaving a band of floor above them.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/tap_script.h"
#include "content/scenes.h"
#include "foundation/saves/main_user_data_saver.h"
#include "foundation/saves/records/upgradable_save_data.h"
#include "foundation/saves/save_utility.h"
#include "foundation/saves/user_data_controller.h"
#include "foundation/scene_management/scene_loader.h"
#include "platform/engine.h"
#include "platform/input/pointer_input.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/screen_box.h"
#include "platform/screen.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/vcam/camera_brain.h"
#include "support/engine_on_folder.h"
#include "support/temp_folder.h"

namespace {

using engine::Rect;

constexpr float kFrame = 1.0f / 60.0f;

std::string PathOf(const engine::Transform& transform) {
    std::string path = transform.gameObject()->name();
    for (const engine::Transform* t = transform.parent(); t; t = t->parent()) {
        path = t->gameObject()->name() + "/" + path;
    }
    return path;
}

std::string Show(const Rect& r) {
    std::ostringstream out;
    out << "x " << r.x << "-" << r.x + r.width << ", y " << r.y << "-" << r.y + r.height;
    return out.str();
}

bool Overlaps(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

struct Shape {
    const char* name;
    int width, height;  // the surface; a landscape window shows the game in a column
    bool phone;         // 16:9 or narrower: the table stands on the upgrade buttons
};

// The game as a player with `bars` bars opens it, on a surface of the shape's size.
class RunningGame {
  public:
    RunningGame(const std::filesystem::path& dataDir, const Shape& shape, int bars) {
        SaveBars(dataDir, bars);
        game = test_support::StartEngineOn(dataDir);
        engine::ScreenInfo& screen = game->screen();
        engine::ScreenColumn column = engine::ColumnOf(shape.width, shape.height);
        screen.width = column.width;
        screen.height = shape.height;
        screen.left = column.left;
        screen.surfaceWidth = shape.width;
        content::RegisterScenes(game->scenes());
        game->scenes().LoadScene(content::kFirstScene);
        // A player tapping the table: the level starts and its bar shows, the knife speeds up.
        engine::Vec2 centre{screen.width * 0.5f, screen.height * 0.5f};
        game->Subsystem<engine::PointerInput>().PlayScript({}, app::SteadyTaps(3, centre));
        Settle();
    }

    // The shown looks of the knife (one of its three).
    std::vector<Rect> Knife() const { return RenderersUnder("KnifeRig/Knife/Looks/"); }
    std::vector<Rect> Bars() const { return RenderersUnder("Slots/"); }
    std::optional<Rect> Counter() const { return RendererAt("Room/Counter"); }
    std::optional<Rect> BackWall() const { return RendererAt("Room/BackWall"); }
    // The HUD's panels at the top (money, level bar) and the upgrade buttons at the bottom.
    std::vector<std::pair<std::string, Rect>> Panels() const {
        std::vector<std::pair<std::string, Rect>> panels;
        for (engine::Graphic* graphic : game->FindObjectsOfType<engine::Graphic>()) {
            std::string path = PathOf(*graphic->transform());
            if (graphic->isActiveAndEnabled() &&
                (path == "HUD/CoinCounterBackdrop/Face" || path == "HUD/UpgradePanel/Face" ||
                 path.ends_with("/LevelBar/Face"))) {
                auto* rect = dynamic_cast<engine::RectTransform*>(graphic->transform());
                auto c = rect->GetWorldCorners();
                panels.push_back({path, {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y}});
            }
        }
        return panels;
    }
    float KnifeDepth() const {
        for (engine::Transform* t : game->FindObjectsOfType<engine::Transform>()) {
            if (PathOf(*t) == "KnifeRig/Knife") {
                return t->position().z;
            }
        }
        ADD_FAILURE() << "no knife";
        return 0;
    }
    bool CameraSettled() const {
        auto* brain = game->FindObjectOfType<engine::CameraBrain>();
        return brain && !brain->IsBlending();
    }
    void Step() { game->Step(kFrame); }
    int width() const { return game->screen().width; }
    int height() const { return game->screen().height; }

  private:
    static void SaveBars(const std::filesystem::path& dataDir, int bars) {
        auto saver = test_support::StartEngineOn(dataDir);
        Game::Morvane::Upgrades::UpgradableSaveData quantity;
        quantity.upgradeCount = bars - 1;
        Core::VN_DataControl_UserDataController::SaveData(quantity, "Quantity");
        Core::VN_SavingSystem_SaveUtility::FlushWrites();
    }
    // Past the loading screen, onto the game's core, the bars stood up and the camera still.
    void Settle() {
        using Loader = Core::VN_SceneManagement_SceneLoader;
        auto loading = [] {
            if (Loader::IsNull()) {
                return true;
            }
            const Loader& loader = *Loader::Instance();
            return loader.CoreName().empty() || loader.IsLoading() || loader.queuedCore() ||
                   loader.CoreName() == Loader::LoadingScreenCore;
        };
        for (int frames = 0; loading() && frames < 900; ++frames) {
            Step();
        }
        for (int frames = 0; frames < 90 || (!CameraSettled() && frames < 600); ++frames) {
            Step();
        }
    }
    std::optional<Rect> RendererAt(const std::string& path) const {
        std::vector<Rect> found = RenderersUnder(path);
        return found.empty() ? std::nullopt : std::optional<Rect>(found.front());
    }
    std::vector<Rect> RenderersUnder(const std::string& prefix) const {
        std::vector<Rect> found;
        const engine::Camera* camera = engine::Camera::main();
        if (!camera) {
            return found;
        }
        for (engine::Renderer* renderer : game->FindObjectsOfType<engine::Renderer>()) {
            if (renderer->isActiveAndEnabled() &&
                PathOf(*renderer->transform()).starts_with(prefix)) {
                if (std::optional<Rect> box = engine::ScreenBox(*camera, *renderer)) {
                    found.push_back(*box);
                }
            }
        }
        return found;
    }

    std::unique_ptr<engine::Engine> game;
};

bool Inside(const Rect& r, int width, int height) {
    return r.x >= 0 && r.y >= 0 && r.x + r.width <= width && r.y + r.height <= height;
}

// True when `r` is on the screen and clear of every panel; a failure says where it is not.
bool ExpectClear(const Rect& r, const std::string& what, const RunningGame& game,
                 const std::vector<std::pair<std::string, Rect>>& panels) {
    bool clear = Inside(r, game.width(), game.height());
    EXPECT_TRUE(clear) << what << " off the screen: " << Show(r);
    for (const auto& [path, panel] : panels) {
        bool under = Overlaps(r, panel);
        EXPECT_FALSE(under) << what << " " << Show(r) << " under " << path << " " << Show(panel);
        clear = clear && !under;
    }
    return clear;
}

const Shape kShapes[] = {
    {"9:16 phone", 1080, 1920, true},       {"9:19.5 phone", 390, 844, true},
    {"9:20 phone", 360, 800, true},         {"9:21 phone", 1080, 2520, true},
    {"3:4 tablet", 768, 1024, false},       {"tablet", 820, 1180, false},
    {"landscape window", 1600, 900, false},
};

TEST(KnifeSweepFraming, TheKnifeStaysInViewAndClearOfTheHudAlongItsWholeLoop) {
    test_support::TempFolder folder;
    int run = 0;
    for (const Shape& shape : kShapes) {
        for (int bars = 1; bars <= 4; ++bars) {
            SCOPED_TRACE(std::string(shape.name) + ", " + std::to_string(bars) + " bars");
            RunningGame game(folder.path() / std::to_string(run++), shape, bars);
            auto panels = game.Panels();
            ASSERT_EQ(panels.size(), 3u) << "no money counter, level bar or upgrade buttons";
            for (const Rect& bar : game.Bars()) {
                ExpectClear(bar, "a bar", game, panels);
            }
            // The room fills the picture behind: the wall rises past its top edge.
            std::optional<Rect> wall = game.BackWall();
            ASSERT_TRUE(wall.has_value());
            EXPECT_GE(wall->y + wall->height, game.height()) << "the wall ends at " << Show(*wall);
            // A long loop takes under three seconds at the first speed; four cover it twice.
            float nearest = 1e9f, farthest = -1e9f;
            bool clear = true;
            for (int frame = 0; frame < 240; ++frame) {
                game.Step();
                float z = game.KnifeDepth();
                nearest = std::min(nearest, z);
                farthest = std::max(farthest, z);
                std::vector<Rect> knife = game.Knife();
                ASSERT_FALSE(knife.empty());
                for (const Rect& look : knife) {
                    // One frame's fault is enough to tell; the next frames repeat it.
                    if (clear) {
                        clear =
                            ExpectClear(look, "the knife at z " + std::to_string(z), game, panels);
                    }
                }
            }
            // It went from one turn to the other: the short loop spans 1.4, the long one 2.9.
            EXPECT_GT(farthest - nearest, bars >= 3 ? 2.8f : 1.3f);
        }
    }
}

// On phones the counter's front edge reaches down to the upgrade buttons: no band of empty floor
// between the table and the buttons, whatever the bars.
TEST(KnifeSweepFraming, OnPhonesTheTableStandsOnTheUpgradeButtons) {
    test_support::TempFolder folder;
    int run = 0;
    for (const Shape& shape : kShapes) {
        if (!shape.phone) {
            continue;
        }
        for (int bars = 1; bars <= 4; ++bars) {
            SCOPED_TRACE(std::string(shape.name) + ", " + std::to_string(bars) + " bars");
            RunningGame game(folder.path() / std::to_string(run++), shape, bars);
            std::optional<Rect> counter = game.Counter();
            ASSERT_TRUE(counter.has_value());
            float buttonsTop = 0;
            for (const auto& [path, panel] : game.Panels()) {
                if (path == "HUD/UpgradePanel/Face") {
                    buttonsTop = panel.y + panel.height;
                }
            }
            ASSERT_GT(buttonsTop, 0) << "no upgrade buttons";
            EXPECT_LE(counter->y, buttonsTop + 0.01f * game.height())
                << "floor shows between the table's front at " << counter->y
                << " and the buttons' top at " << buttonsTop;
        }
    }
}

}  // namespace
