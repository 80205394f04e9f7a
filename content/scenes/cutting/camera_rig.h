#pragma once
// The cutting scene's camera: the real camera with its blender, and the virtual cameras Main
// (one bar), Dual (two) and Quad (three or four), each registered by its camera controller.
namespace engine {
class Scene;
}

namespace content::cutting_scene {

void BuildCameras(engine::Scene& scene);

}  // namespace content::cutting_scene
