#pragma once
// The store's models, built by code from the colours of "Store/StoreRooms": per room the couches
// (growing wider and finer: a futon, a sofa with arms, a three-seater on wooden legs, a tufted
// sofa with pillows on brass legs), the decor sets (a plant, then a lamp, pictures, a rug and a
// shelf), the wall and floor finishes (paint and parquet, then wainscot, then mouldings), the
// bare room they furnish and the sparkles of a purchase. Registered as prefabs under the names
// the store's lines give their items.

#include "content/store/store_looks.h"
#include "platform/prefab.h"

namespace engine {
class Engine;
class Transform;
}  // namespace engine

namespace content::store {

// The particle burst placed on each mesh of a newly bought model.
inline constexpr const char* kSparklesPrefab = "StoreSparkles";

// Registers every item's prefab and the sparkles; does nothing when they are registered.
void RegisterStoreFurniture(engine::Engine& engine);

// The room before anything is bought: grey walls, floor and ceiling.
void BuildBareRoom(engine::Engine& engine, engine::Transform& parent, const StoreLooks& looks);
// The cardboard boxes that stand where the couch will go.
engine::GameObject* BuildBoxes(engine::Engine& engine, engine::Transform& parent,
                               const StoreLooks& looks);

// Where the couch stands in its room (the decor and finish models stand at the room's origin).
inline constexpr engine::Vec3 kCouchSpot{0, 0, 2.35f};

}  // namespace content::store
