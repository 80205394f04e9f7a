#pragma once
// Builders of the unlock screens for a level's UI scene: the screen that reveals an unlocked
// soap over the whole canvas, the bar a win screen carries towards the next soap, and the two
// unlock controllers wired to them, tuned from "EndOfLevelExtras".

#include "content/ui_kit/ui_kit.h"
#include "levelflow/unlocks/progress_bar_in_level.h"
#include "levelflow/unlocks/unlock_items_screen.h"
#include "levelflow/unlocks/unlock_screen_controller_with_loading_data.h"
#include "levelflow/unlocks/unlock_screen_controller_without_loading.h"

namespace content::unlocks {

// Stable names, for the simulation and the browser test to press.
inline constexpr const char* kUnlockContinueButton = "UnlockContinueButton";

struct UnlockScreens {
    BaseProject::UnlockScreenSystem::VN_UnlockScreenSystem_UnlockItemsScreen* screen = nullptr;
    BaseProject::UnlockScreenSystem::VN_UnlockScreenSystem_UnlockScreenControllerWithLoadingData*
        withLoading = nullptr;
    BaseProject::UnlockScreenSystem::VN_UnlockScreenSystem_UnlockScreenControllerWithoutLoading*
        withoutLoading = nullptr;
};

// The bar towards the next soap: a track, its fill and the soap's silhouette at the end.
BaseProject::UnlockScreenSystem::ProgressBarInLevel BuildUnlockBar(kit::UiKit& ui,
                                                                   engine::Transform& parent,
                                                                   const kit::Place& place);

// The reveal screen (built hidden) under `canvas`, and the controllers on `controllers`, the
// first using `bar`. Call with `controllers` switched off; they wake with it.
UnlockScreens BuildUnlockScreens(kit::UiKit& ui, engine::RectTransform& canvas,
                                 engine::GameObject& controllers,
                                 const BaseProject::UnlockScreenSystem::ProgressBarInLevel& bar);

}  // namespace content::unlocks
