#pragma once
// The mode a run plays in. A player's build is Release (the authored "DevelopmentSettings");
// the team asks for Development when starting a run (`morvane --development`, `#dev` in the web
// page's address), which shows the development overlay on top of the game.

#include "foundation/game_management/development_settings.h"

namespace engine {
class Engine;
}

namespace Core {

// Asks the engine's run for Development whatever the authored mode; before the first scene
// loads, so every overlay made sees it.
void RequestDevelopmentMode(engine::Engine& engine);
// Whether the run was started with that request (recordings keep it, so a replay plays the same).
bool DevelopmentModeRequested(engine::Engine& engine);
// Development when requested, else the authored mode.
DevelopmentSetting::ApplicationMode CurrentApplicationMode(engine::Engine& engine);

}  // namespace Core
