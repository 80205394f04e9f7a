#pragma once
// The scenes for looking at the game's pieces on the desktop, opened with `morvane --scene NAME`
// and shot by the screenshot tests: the UI, widget and feedback galleries, the level screens and
// end-of-level screens alone, and the render check. No player reaches them, so the web build
// does not link this folder.

#include "platform/scene.h"

namespace content {

void RegisterDevelopmentScenes(engine::SceneManager& scenes);

}  // namespace content
