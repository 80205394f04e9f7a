/*
 * Flattens the scene hierarchy into lists of what to draw in this frame. Collect empties the
 * lists, walks each root depth first and then sorts the graphics. World matrices and the canvas
 * state are handed down the recursion. The lists hold raw pointers into the scenes, so they hold
 * good only while those objects live.
 */
#include "platform/backends/gles/frame_scene.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"
#include "platform/render/shadow_caster.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"

namespace engine::gles {

void FrameScene::Collect(Engine& engine) {
    _renderers.clear();
    _particles.clear();
    _uiParticles.clear();
    _graphics.clear();
    _rootCanvases.clear();
    _casters.clear();
    _sequence = 0;
    for (Scene* scene : engine.scenes().AllScenes()) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            Walk(*root, Mat4::Identity(), UiContext{});
        }
    }
    // The sort has to be stable: graphics of equal sorting order keep the order of the walk, so
    // later ones still draw above.
    std::stable_sort(_graphics.begin(), _graphics.end(),
                     [](const DrawnGraphic& a, const DrawnGraphic& b) {
                         return a.sortingOrder < b.sortingOrder;
                     });
}

void FrameScene::Walk(GameObject& object, const Mat4& parentWorld, UiContext ui) {
    // Returning here drops the whole subtree, so children of an inactive object are not visited
    // even if they are active themselves.
    if (!object.activeSelf() || object.IsDestroyRequested()) {
        return;
    }
    // The context was passed by value, so changes here reach this object's components and its
    // descendants but not its siblings.
    if (Canvas* canvas = object.GetComponent<Canvas>()) {
        if (!canvas->enabled()) {
            // Nothing further down resets this, so graphics under an enabled canvas nested in a
            // disabled one stay out as well.
            ui.hidden = true;
        } else if (!ui.inside) {
            // The screen may have changed size since the game last measured its UI.
            canvas->FitToScreen();
            ui.inside = true;
            ui.order = canvas->sortingOrder();
            _rootCanvases.push_back(canvas);
        } else if (canvas->overrideSorting()) {
            // A nested canvas that does not override sorting leaves the inherited order in place.
            ui.order = canvas->sortingOrder();
        }
    }
    const Transform& t = *object.transform();
    Mat4 world = parentWorld * Mat4::TRS(t.localPosition(), t.localRotation(), t.localScale());
    for (const auto& component : object.components()) {
        Component* c = component.get();
        if (!c->enabled() || c->IsDestroyRequested()) {
            continue;
        }
        // The first matching type wins. Renderers are collected whatever the canvas state, while
        // graphics need an enabled canvas above them and no disabled one.
        if (auto* renderer = dynamic_cast<Renderer*>(c)) {
            _renderers.push_back({renderer, world, object.layer()});
        } else if (auto* system = dynamic_cast<ParticleSystem*>(c)) {
            if (!ui.inside) {
                _particles.push_back({system, world, object.layer()});
            } else if (!ui.hidden) {
                _uiParticles.push_back({system, world, object.layer()});
            }
        } else if (auto* caster = dynamic_cast<ShadowCaster*>(c)) {
            AddCaster(*caster, world);
        } else if (auto* graphic = dynamic_cast<Graphic*>(c)) {
            if (ui.inside && !ui.hidden) {
                _graphics.push_back({graphic, world, ui.order, _sequence++});
            }
        }
    }
    for (const auto& child : object.children()) {
        Walk(*child, world, ui);
    }
}

void FrameScene::AddCaster(const ShadowCaster& caster, const Mat4& world) {
    // Casters met after the limit is reached are dropped, so hierarchy order decides which ones
    // count.
    if (static_cast<int>(_casters.size()) >= kMaxShadowCasters) {
        return;
    }
    Vec3 half = caster.size * 0.5f;
    // The box starts inside out, so the first corner sets both its minimum and its maximum.
    DrawnCaster box{Vec3{1e9f, 1e9f, 1e9f}, Vec3{-1e9f, -1e9f, -1e9f}};
    for (int corner = 0; corner < 8; ++corner) {
        // Each bit of the corner number picks the sign on one axis: corner 5 (binary 101) is +x,
        // -y, +z. Taking all eight keeps a turned box enclosed: a cube of size 2 turned 45 degrees
        // about y becomes about 2.83 wide in x and z.
        Vec3 local =
            caster.center + Vec3{corner & 1 ? half.x : -half.x, corner & 2 ? half.y : -half.y,
                                 corner & 4 ? half.z : -half.z};
        Vec3 p = world.MultiplyPoint(local);
        box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y), std::min(box.min.z, p.z)};
        box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y), std::max(box.max.z, p.z)};
    }
    _casters.push_back(box);
}

}  // namespace engine::gles
