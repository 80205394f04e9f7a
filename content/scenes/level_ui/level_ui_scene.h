#pragma once
// The UI scene of a level: one canvas under the UI manager holding today's cutting HUD, the
// Start, GamePlay (the level's bar), win, fail and VIP start screens, and the guide. A VIP level's
// UI opens on the VIP start screen: the manager's own first frame then agrees with the VIP start
// state instead of leaving the player on a start screen whose tap does nothing.

#include "platform/scene.h"

namespace Core::UISystem {
class VN_UISystem_UIManager;
}

namespace content::level_ui {

enum class LevelUiKind { Regular, Vip };

// Returns the UI manager it puts on the canvas.
Core::UISystem::VN_UISystem_UIManager& BuildLevelUi(engine::Scene& scene, LevelUiKind kind);

}  // namespace content::level_ui
