#pragma once
// The props of the room around the table, from "Cutting/Room": a window, a shelf, jars and
// plants by the tiled wall.

namespace engine {
class Scene;
class Transform;
}  // namespace engine

namespace content::cutting_scene {

// Adds the props under `room`.
void BuildRoomScenery(engine::Scene& scene, engine::Transform* room);

}  // namespace content::cutting_scene
