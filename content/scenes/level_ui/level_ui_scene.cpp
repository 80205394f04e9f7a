#include "content/scenes/level_ui/level_ui_scene.h"

#include "content/hud/cutting_hud.h"
#include "content/hud/tap_ripple_hud.h"
#include "content/scenes/level_ui/level_screens.h"
#include "content/scenes/level_ui/start_fit.h"
#include "content/store/store_scenes.h"
#include "content/unlocks/end_of_level_wiring.h"
#include "platform/engine.h"
#include "platform/ui/event_system.h"
#include "ui/guides/guide_with_type_ui.h"
#include "ui/ui_manager.h"

namespace content::level_ui {

namespace {

using Core::UISystem::ScreenCode;

void BuildGuide(kit::UiKit& ui, engine::RectTransform& canvas, const ScreenLayout& start) {
    engine::RectTransform& root = ui.Group(canvas, "Guide", kit::Place::Fill());
    root.gameObject()->SetActive(false);
    kit::Place hand = start.Place("Hand");
    hand.position.y += FitStart(start, canvas.rect().height).handRise;
    ui.GuideHand(root, "Hand", hand);
    root.gameObject()->AddComponent<Core::Guides::VN_Guide_GuideWithTypeUI>();
    root.gameObject()->SetActive(true);
}

}  // namespace

Core::UISystem::VN_UISystem_UIManager& BuildLevelUi(engine::Scene& scene, LevelUiKind kind) {
    engine::Engine& engine = scene.engine();
    engine.Subsystem<engine::EventSystem>();
    const auto& layouts = engine.resources().Load<LevelScreens>(LevelScreens::kResourceName);
    kit::UiKit ui(engine);
    engine::RectTransform& canvas = ui.Canvas("HUD");
    canvas.gameObject()->SetActive(false);

    // Today's HUD stays up under every screen: its money takes the coins of every cut, and the
    // add-and-merge manager finds its buttons on the first frame.
    BuildCuttingHud(engine, canvas);
    BuildTapRipples(engine, canvas);

    engine::RectTransform& safe = ui.SafeArea(canvas);
    BuildGamePlayScreen(ui, safe, layouts.gamePlay);
    auto& start = BuildStartScreen(ui, safe, layouts.start);
    if (kind != LevelUiKind::Vip) {
        unlocks::AddDaysBar(ui, *start.transform());
    }
    BuildVipStartScreen(ui, safe, layouts.vip);
    BuildFailScreen(ui, safe, layouts.fail);
    // Over the start screen, which takes a tap anywhere, so the shop can be entered before a
    // level starts; under the win screen.
    if (kind == LevelUiKind::Regular) {
        store::BuildStoreInvitation(engine, canvas);
    }
    auto& win = BuildWinScreen(ui, canvas, layouts.win);
    if (kind != LevelUiKind::Vip) {
        unlocks::AddUnlockAndDayScreens(ui, canvas, win, UnlockBarSlot(win));
    }
    BuildGuide(ui, canvas, layouts.start);

    // Last, so that it finds every screen and element when it wakes.
    auto* manager = canvas.gameObject()->AddComponent<Core::UISystem::VN_UISystem_UIManager>();
    manager->startScreen =
        kind == LevelUiKind::Vip ? ScreenCode::VipStartScreen : ScreenCode::Start;
    canvas.gameObject()->SetActive(true);
    return *manager;
}

}  // namespace content::level_ui
