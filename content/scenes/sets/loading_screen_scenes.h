#pragma once
// The loading-screen core's scenes: the core runs the loading scene's routine; the UI holds
// the loading screen with its bar, put up when the routine asks.

#include "content/scenes/sets/scene_looks.h"
#include "platform/scene.h"

namespace content::sets {

void BuildLoadingScreenCore(engine::Scene& scene, const LoadingScreenLook& look);
void BuildLoadingScreenUi(engine::Scene& scene, const LoadingScreenLook& look);

}  // namespace content::sets
