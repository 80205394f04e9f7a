#pragma once
// One screen of a level over the cutting table, alone: `morvane --scene LevelScreens_Win` (or
// _Start, _Fail, _Vip). For looking at the screens and for their screenshot tests; the game
// reaches them through the level's states instead.

#include "platform/scene.h"

namespace content::level_ui {

// Registers the four preview scenes.
void RegisterLevelScreenPreviews(engine::SceneManager& scenes);

}  // namespace content::level_ui
