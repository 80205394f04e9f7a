#pragma once
// The room around the table, from "Cutting/Room": its light (key light, fill, rim, shadows)
// and the props on and by the tiled wall. An environment varies the room by its data alone.

namespace engine {
class Scene;
class Transform;
}  // namespace engine

namespace content::cutting_scene {

// Sets the engine's light and adds the props under `room`.
void BuildRoomScenery(engine::Scene& scene, engine::Transform* room);

}  // namespace content::cutting_scene
