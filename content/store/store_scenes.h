#pragma once
// The store's core set: the core (the rooms in a row with their cameras, world items and the
// managers that browse them), its UI (rooms bar, arrows, each room's bar of store buttons, the
// locked notice, the way back), a lit environment and an empty level; and the store's items
// beside the cutting table, which the game's environments hold.

#include "platform/scene.h"

namespace engine {
class Engine;
class RectTransform;
}  // namespace engine

namespace content::store {

// The store's set built in one scene, for focused tests and pictures (`--scene Store`).
inline constexpr const char* kStoreScene = "Store";

void RegisterStoreScenes(engine::Engine& engine, engine::SceneManager& scenes);

void BuildStoreCore(engine::Scene& scene);
void BuildStoreUi(engine::Scene& scene);
void BuildStoreEnvironment(engine::Scene& scene);
void BuildStoreLevel(engine::Scene& scene);

// The first room's couch, decor and finish beside the cutting table, as bought.
void BuildStoreItemsBesideTheTable(engine::Scene& scene);
// The invitation to the store on the game's HUD: draws attention while something is affordable.
void BuildStoreInvitation(engine::Engine& engine, engine::RectTransform& canvas);

}  // namespace content::store
