#pragma once
// The lighting a scene brings with it: when the scene becomes the active one, these values
// become the world's light (engine.Subsystem<Lighting>()). A scene without settings leaves
// the light as it is.

#include "platform/math.h"

namespace engine {

class Engine;

struct SceneEnvironment {
    Vec3 lightDirection{-0.35f, -0.8f, 0.45f};
    Color lightColor{0.85f, 0.82f, 0.78f, 1};
    Color ambientColor{0.38f, 0.40f, 0.47f, 1};
    float rimStrength = 0.25f;
};

// Writes the settings into the engine's lighting.
void ApplySceneEnvironment(Engine& engine, const SceneEnvironment& environment);

}  // namespace engine
