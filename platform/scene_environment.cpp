/*
 * Copies a scene's light settings into the engine's Lighting subsystem, overwriting the old values
 * at once; whether the scene is active is for the caller to check.
 */
#include "platform/scene_environment.h"

#include "platform/engine.h"
#include "platform/render/lighting.h"

namespace engine {

void ApplySceneEnvironment(Engine& engine, const SceneEnvironment& environment) {
    Lighting& lighting = engine.Subsystem<Lighting>();
    lighting.direction = environment.lightDirection;
    lighting.lightColor = environment.lightColor;
    lighting.ambientColor = environment.ambientColor;
    lighting.rimStrength = environment.rimStrength;
}

}  // namespace engine
