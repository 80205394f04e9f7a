#pragma once
// The light of the world: one directional key light with soft shadows from the shadow
// casters, an ambient fill and a rim that lifts silhouettes off the background. Colours are
// as seen on screen; the renderer lights in linear light and converts back. One per engine
// (engine.Subsystem<Lighting>()); the game sets it from its data, renderers read it every frame.

#include "platform/math.h"

namespace engine {

class Engine;

class Lighting {
  public:
    explicit Lighting(Engine&) {}

    // The direction the light travels in, in world space (need not be normalised).
    Vec3 direction{0.55f, -0.8f, 0.15f};
    Color lightColor{0.85f, 0.82f, 0.78f, 1};
    Color ambientColor{0.38f, 0.40f, 0.47f, 1};
    // 0 turns the rim off; 1 adds the light colour at grazing angles.
    float rimStrength = 0.25f;
    // How much of the key light a shadow caster takes away (0 none, 1 all), and how fast its
    // shadow's edge softens with distance from the caster (world units of blur per unit).
    float shadowStrength = 0.6f;
    float shadowSoftness = 0.12f;
};

}  // namespace engine
