#include "content/hud/development_overlay.h"

#include "content/ui_kit/ui_kit.h"
#include "foundation/game_management/game_manager.h"
#include "levelflow/dev/development_level_controls.h"

namespace content {

namespace {

// Above every screen, so it stays reachable on the end screens too.
constexpr int kOverlaySortingOrder = 90;
constexpr engine::Vec2 kButtonSize{150, 70};
// Small print: a developer's tool, not the player's.
constexpr float kLabelSize = 30;

}  // namespace

void BuildDevelopmentOverlay(engine::Scene& scene) {
    using Core::DevelopmentSetting::ApplicationMode;
    if (Core::VN_GameManagement_GameManager::DevelopmentSettings().applicationMode ==
        ApplicationMode::Release) {
        return;
    }
    kit::UiKit ui(scene.engine());
    engine::RectTransform& safe =
        ui.SafeArea(ui.Canvas("DevelopmentOverlay", kOverlaySortingOrder));
    auto* controls =
        safe.gameObject()->AddComponent<Morvane::LevelGoal::DevelopmentLevelControls>();
    engine::LayoutGroup& row =
        ui.Row(safe, "DevLevelControls", "tight",
               kit::Place::At({0, 1}, {175, -45}, {2 * kButtonSize.x + 8, kButtonSize.y}));
    kit::KitButton win = ui.Button(*row.transform(), kDevelopmentWinButtonName, "secondary",
                                   {{}, {}, "WIN", {}}, kit::Place::Sized(kButtonSize));
    kit::KitButton lose = ui.Button(*row.transform(), kDevelopmentLoseButtonName, "danger",
                                    {{}, {}, "LOSE", {}}, kit::Place::Sized(kButtonSize));
    for (kit::KitButton* button : {&win, &lose}) {
        if (button->label) {
            button->label->set_fontSize(kLabelSize);
        }
    }
    win.button->onClick.AddListener(controls, &Morvane::LevelGoal::DevelopmentLevelControls::Win);
    lose.button->onClick.AddListener(controls, &Morvane::LevelGoal::DevelopmentLevelControls::Lose);
}

}  // namespace content
