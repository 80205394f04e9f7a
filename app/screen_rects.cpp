/*
 * Collects the screen boxes of what the engine is showing and writes them to one JSON file. Three
 * passes add to a shared array, in the order renderers, UI graphics, particle systems, and each
 * entry has a path, a kind and a rect. Renderers and world particles are projected through the
 * main camera, while things on a canvas use their world coordinates directly as pixels. The passes
 * read the engine's present state, so the call belongs after the frame it should describe.
 */
#include "app/screen_rects.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/file_io.h"
#include "platform/log.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"
#include "platform/render/screen_box.h"
#include "platform/render/transform_matrix.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace app {

namespace {

using nlohmann::json;

// Object names repeat ("Piece"), so objects are told apart by their names from the root down.
std::string PathOf(const engine::Transform& transform) {
    // Built from the object upwards, each parent put in front: a Piece under Board under Root
    // gives "Root/Board/Piece". Siblings with the same name still share a path.
    std::string path = transform.gameObject()->name();
    for (const engine::Transform* t = transform.parent(); t; t = t->parent()) {
        path = t->gameObject()->name() + "/" + path;
    }
    return path;
}

json RectJson(float minX, float minY, float maxX, float maxY) {
    // Turns two corners into x, y, width, height: (10, 20) and (50, 80) give [10, 20, 40, 60].
    return json::array({minX, minY, maxX - minX, maxY - minY});
}

void AddRenderers(engine::Engine& engine, json& objects) {
    // Without a main camera there is nothing to project through, so renderers are left out while
    // graphics and canvas particles are still listed.
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        return;
    }
    for (engine::Renderer* renderer : engine.FindObjectsOfType<engine::Renderer>()) {
        if (!renderer->isActiveAndEnabled()) {
            continue;
        }
        // A renderer for which ScreenBox gives no box gets no entry.
        if (std::optional<engine::Rect> r = engine::ScreenBox(*camera, *renderer)) {
            objects.push_back({{"path", PathOf(*renderer->transform())},
                               {"kind", "renderer"},
                               {"rect", RectJson(r->x, r->y, r->x + r->width, r->y + r->height)}});
        }
    }
}

void AddGraphics(engine::Engine& engine, json& objects) {
    for (engine::Graphic* graphic : engine.FindObjectsOfType<engine::Graphic>()) {
        auto* rect = dynamic_cast<engine::RectTransform*>(graphic->transform());
        // A fully faded graphic draws nothing (a praise text between showings), so it has
        // no place on the screen either.
        if (!graphic->isActiveAndEnabled() || !rect || graphic->renderedColor().a < 1.0f / 512) {
            // Below 1/512 the alpha rounds to zero in eight bits: 255/512 is about 0.498.
            continue;
        }
        // Corners 0 and 2 are opposite ones, lower left and upper right, so these two are enough
        // for the rect.
        auto corners = rect->GetWorldCorners();
        json entry = {{"path", PathOf(*rect)},
                      {"kind", "graphic"},
                      {"rect", RectJson(corners[0].x, corners[0].y, corners[2].x, corners[2].y)}};
        engine::Color c = graphic->renderedColor();
        entry["color"] = json::array({c.r, c.g, c.b, c.a});
        if (auto* text = dynamic_cast<engine::TextGraphic*>(graphic)) {
            entry["text"] = text->text();
        }
        objects.push_back(std::move(entry));
    }
}

// Where a system's live particles are: their centres' box, in canvas pixels below a canvas,
// else through the main camera.
std::optional<json> ParticlesBox(const engine::Camera* camera, const engine::ParticleSystem& system,
                                 bool overUi) {
    // Particles simulated in local space move with their system and need its matrix; the others
    // already hold world positions.
    engine::Mat4 toWorld = engine::LocalToWorldMatrix(*system.transform());
    bool local = system.main.simulationSpace == engine::ParticleSimulationSpace::Local;
    float inf = std::numeric_limits<float>::infinity();
    // The limits start inside out, so the first particle sets all four. A lone particle at (3, 4)
    // gives [3, 4, 0, 0], as its size isn't counted.
    float minX = inf, minY = inf, maxX = -inf, maxY = -inf;
    for (const engine::Particle& p : system.particles()) {
        engine::Vec3 at = local ? toWorld.MultiplyPoint3x4(p.position) : p.position;
        if (!overUi) {
            if (!camera) {
                return std::nullopt;
            }
            at = camera->WorldToScreenPoint(at);
        }
        minX = std::min(minX, at.x), maxX = std::max(maxX, at.x);
        minY = std::min(minY, at.y), maxY = std::max(maxY, at.y);
    }
    // With no particles the limits are still infinite, which JSON can't express, so the system is
    // skipped.
    if (system.particles().empty()) {
        return std::nullopt;
    }
    return RectJson(minX, minY, maxX, maxY);
}

void AddParticles(engine::Engine& engine, json& objects) {
    const engine::Camera* camera = engine::Camera::main();
    for (engine::ParticleSystem* system : engine.FindObjectsOfType<engine::ParticleSystem>()) {
        // The canvas may sit above the system in the hierarchy; finding one decides both the kind
        // written and whether the camera is used.
        bool overUi = system->gameObject()->GetComponentInParent<engine::Canvas>() != nullptr;
        if (!system->isActiveAndEnabled()) {
            continue;
        }
        if (std::optional<json> rect = ParticlesBox(camera, *system, overUi)) {
            objects.push_back({{"path", PathOf(*system->transform())},
                               {"kind", overUi ? "ui-particles" : "particles"},
                               {"count", system->particleCount()},
                               {"rect", *rect}});
        }
    }
}

}  // namespace

bool WriteScreenRects(engine::Engine& engine, const std::filesystem::path& path) {
    json objects = json::array();
    AddRenderers(engine, objects);
    AddGraphics(engine, objects);
    AddParticles(engine, objects);
    // The rects are the game's, in its column; a wide window's picture has it `left` pixels in.
    json document = {{"width", engine.screen().width},
                     {"height", engine.screen().height},
                     {"left", engine.screen().left},
                     {"frame", engine.clock().frameCount},
                     {"objects", std::move(objects)}};
    // A failed write is logged here, so the caller needs just the result.
    if (!engine::WriteFileAtomically(path, document.dump(1))) {
        engine::log::Error("morvane: [" + path.string() +
                           "] the screen rects could not be written");
        return false;
    }
    return true;
}

}  // namespace app
