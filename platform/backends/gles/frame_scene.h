#pragma once
// One walk over the loaded scenes per frame, collecting what is drawn: enabled renderers and
// particle systems on active objects with their world matrices, and the UI graphics and
// particle systems below enabled canvases in drawing order (canvas sorting order, then
// hierarchy order).

#include <vector>

#include "platform/render/matrix.h"

namespace engine {
class Canvas;
class Engine;
class GameObject;
class Graphic;
class ParticleSystem;
class Renderer;
class ShadowCaster;
}  // namespace engine

namespace engine::gles {

struct DrawnRenderer {
    Renderer* renderer;
    Mat4 toWorld;
    int layer;
};

struct DrawnParticles {
    ParticleSystem* system;
    Mat4 toWorld;
    int layer;
};

// A shadow caster's box in world space (the box around its turned corners).
struct DrawnCaster {
    Vec3 min, max;
};

struct DrawnGraphic {
    Graphic* graphic;
    Mat4 toWorld;
    int sortingOrder;
    int sequence;  // hierarchy order: later ones draw above
};

class FrameScene {
  public:
    void Collect(Engine& engine);

    const std::vector<DrawnRenderer>& renderers() const { return _renderers; }
    const std::vector<DrawnParticles>& particles() const { return _particles; }
    // Particle systems below enabled canvases, in hierarchy order: drawn over the UI.
    const std::vector<DrawnParticles>& uiParticles() const { return _uiParticles; }
    // Sorted for drawing.
    const std::vector<DrawnGraphic>& graphics() const { return _graphics; }
    const std::vector<Canvas*>& rootCanvases() const { return _rootCanvases; }
    // At most kMaxShadowCasters, in hierarchy order.
    const std::vector<DrawnCaster>& casters() const { return _casters; }

  private:
    struct UiContext {
        bool inside = false;  // below an enabled canvas
        bool hidden = false;  // below a disabled one
        int order = 0;
    };
    void Walk(GameObject& object, const Mat4& parentWorld, UiContext ui);
    void AddCaster(const ShadowCaster& caster, const Mat4& world);

    std::vector<DrawnRenderer> _renderers;
    std::vector<DrawnParticles> _particles;
    std::vector<DrawnParticles> _uiParticles;
    std::vector<DrawnGraphic> _graphics;
    std::vector<Canvas*> _rootCanvases;
    std::vector<DrawnCaster> _casters;
    int _sequence = 0;
};

}  // namespace engine::gles
