#pragma once
// The light of the world: one directional light, an ambient fill and a rim that lifts
// silhouettes off the background. One per engine (engine.Subsystem<Lighting>()); the game
// sets it from its data, renderers read it every frame.

#include "platform/math.h"

namespace engine {

class Engine;

class Lighting {
  public:
    explicit Lighting(Engine&) {}

    // The direction the light travels in, in world space (need not be normalised).
    Vec3 direction{-0.35f, -0.8f, 0.45f};
    Color lightColor{0.85f, 0.82f, 0.78f, 1};
    Color ambientColor{0.38f, 0.40f, 0.47f, 1};
    // 0 turns the rim off; 1 adds the light colour at grazing angles.
    float rimStrength = 0.25f;
};

}  // namespace engine
