/*
 * Builds what shows during play: a bar that starts empty and a label over it, under a root that
 * starts hidden. The ids of both come from the goal settings asset and not from the layout, so the
 * goal and this screen agree without knowing each other. Nothing here moves the bar; it only hands
 * over the image to fill.
 */
#include "content/scenes/level_ui/level_screens.h"
#include "levelflow/goal/level_goal_settings.h"
#include "platform/engine.h"
#include "platform/ui/image.h"
#include "ui/bars/progress_bar.h"
#include "ui/generic_text.h"
#include "ui/ui_element.h"

namespace content::level_ui {

namespace {

// The bar the level's goal fills, with "LEVEL n" over it; the goal reaches both by their ids.
void BuildLevelBar(kit::UiKit& ui, engine::RectTransform& root, const ScreenLayout& layout) {
    const auto& goal = ui.engine().resources().Load<Morvane::LevelGoal::LevelGoalSettings>(
        Morvane::LevelGoal::kLevelGoalAsset);
    engine::RectTransform& back = ui.Panel(root, "LevelBar", "pill", layout.Place("LevelBar"));
    // The bar lies over the table being played, so neither its back nor its fill takes taps.
    kit::UiKit::FaceOf(back)->set_raycastTarget(false);
    engine::RectTransform& fillRect = ui.Group(back, "Fill", layout.Place("LevelBarFill"));
    auto* fill = fillRect.gameObject()->AddComponent<engine::Image>();
    // The layout's text "fillColor" is not shown to the player: it names a colour of the style
    // sheet.
    fill->set_color(ui.style().Color(layout.Text("fillColor")));
    // Filled and Horizontal make the image show a share of its width: an amount of 0.25 shows a
    // quarter of the bar.
    fill->set_type(engine::ImageType::Filled);
    fill->set_fillMethod(engine::FillMethod::Horizontal);
    fill->set_fillAmount(0);
    fill->set_raycastTarget(false);
    auto* bar = back.gameObject()->AddComponent<Core::UISystem::VN_UIComponents_ProgressBar>();
    bar->id = goal.barId;
    Core::UISystem::VN_UIComponents_ProgressBarFillData fillData;
    fillData.fillImage = fill;
    bar->fillData.push_back(std::move(fillData));

    engine::Text& text = ui.Label(back, "LevelLabel", "notice", "LEVEL", kit::Place::Fill());
    auto* label = text.gameObject()->AddComponent<Core::UISystem::VN_UISystem_UIElement>();
    label->id = goal.labelId;
    auto* generic = text.gameObject()->AddComponent<Core::UISystem::VN_UIComponents_GenericText>();
    // The generic text writes through this pointer, so it sits on the label's own object and lives
    // as long as the text.
    generic->plainText = &text;
}

}  // namespace

Core::UISystem::VN_UISystem_UIScreen& BuildGamePlayScreen(kit::UiKit& ui, engine::Transform& parent,
                                                          const ScreenLayout& layout) {
    engine::RectTransform& root = ui.Group(parent, "GamePlayScreen", kit::Place::Fill());
    root.gameObject()->SetActive(false);
    BuildLevelBar(ui, root, layout);
    auto* screen = root.gameObject()->AddComponent<Core::UISystem::VN_UISystem_UIScreen>();
    screen->screenCode = Core::UISystem::ScreenCode::GamePlay;
    return *screen;
}

}  // namespace content::level_ui
