#pragma once
// The game's widgets built from the kit: progress bars, the dots bar, the tap guide, the
// options panel, the level buttons and the development overlay. Each builds under the parent
// it is given, switched on and complete, and returns the widget to wire.

#include <string>

#include "content/ui_kit/ui_kit.h"
#include "ui/bars/dots_bar.h"
#include "ui/bars/progress_bar.h"
#include "ui/bars/progress_bar_text.h"
#include "ui/bars/round_bar_with_stars.h"
#include "ui/bars/timed_bar.h"
#include "ui/dev/development_overlay.h"
#include "ui/guides/guide_with_type_ui.h"
#include "ui/widgets/level_buttons.h"
#include "ui/widgets/level_tap_to_start_button.h"
#include "ui/widgets/options_panel.h"

namespace content::widgets {

// A fill that glides along a track, with its percentage to the right.
struct FillBar {
    Core::UISystem::VN_UIComponents_ProgressBar* bar = nullptr;
    Core::UISystem::VN_UIComponents_ProgressBarText* percent = nullptr;
};
FillBar MakeFillBar(kit::UiKit& ui, engine::Transform& parent, std::string id,
                    const kit::Place& place);

// The sliding bar with its three stars above it (the "ProgressBarStars" looks).
Core::UISystem::RoundBarControlWithStarsSystem& MakeStarBar(kit::UiKit& ui,
                                                            engine::Transform& parent,
                                                            std::string id,
                                                            const kit::Place& place);

// The timed bar with the star that grows in at its end.
Core::UISystem::BarWithStarInTheEnd& MakeTimedStarBar(kit::UiKit& ui, engine::Transform& parent,
                                                      std::string name, const kit::Place& place);

// A row of dots, none made yet: InitTheDotsBar makes them.
Core::UISystem::UiDotsBarControl& MakeDotsBar(kit::UiKit& ui, engine::Transform& parent,
                                              std::string id, const kit::Place& place);

// The guide with the kit's tapping hand and the instruction line under it.
Core::Guides::VN_Guide_GuideWithTypeUI& MakeGuide(kit::UiKit& ui, engine::Transform& parent,
                                                  const kit::Place& handPlace,
                                                  const kit::Place& linePlace);

// The gear that opens the options panel, and the panel (closed) over `screen`.
Core::UISystem::VN_UI_OptionsPanel& MakeOptions(kit::UiKit& ui, engine::Transform& screen,
                                                const kit::Place& gearPlace);

BaseProject::UI::VN_UIComponenets_LevelTapToStartButton& MakeTapToStart(kit::UiKit& ui,
                                                                        engine::Transform& parent,
                                                                        const kit::Place& place);
Core::UISystem::VN_UIComponents_LoadCurrentProgressionButton& MakeReload(kit::UiKit& ui,
                                                                         engine::Transform& parent,
                                                                         std::string label,
                                                                         const kit::Place& place);

// The development overlay, tuned by the asset "DevelopmentOverlay".
Core::UISystem::DevelopmentOverlay& MakeDevelopmentOverlay(kit::UiKit& ui,
                                                           engine::Transform& parent,
                                                           const kit::Place& place);

}  // namespace content::widgets
