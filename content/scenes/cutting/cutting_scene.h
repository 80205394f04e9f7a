#pragma once
// The cutting game's parts. A core set loads them as separate scenes (the core: managers,
// pool, cameras, knife and slots; the environment: the room; the UI: the HUD), and the
// standalone "Cutting" scene builds all three in one for benchmarks and focused tests.
#include <string>

#include "platform/scene.h"

namespace engine {
class Engine;
}

namespace content {

inline constexpr const char* kCuttingScene = "Cutting";

// What the scene needs before it is built: its templates, the textures its data assets
// name and the layers that do not collide. Idempotent; the scene's builder runs it too.
void PrepareCuttingContent(engine::Engine& engine);
void BuildCuttingScene(engine::Scene& scene);

// The cutting core alone: the managers, the pool, the cameras, the knife and the slots. Its
// pieces pay from the price table `piecesPriceAsset` (empty: the game data's).
void BuildCuttingCore(engine::Scene& scene, const std::string& piecesPriceAsset = {});
// The HUD over the table and the UI's pointer events; it finds the slots when they start.
void BuildCuttingUi(engine::Scene& scene);

}  // namespace content
