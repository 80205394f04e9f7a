/*
 * Builds the streak as a flat quad with a generated fade texture on a child of the knife.
 * BuildKnifeStreak then gives KnifeStreak both the renderer and the material, which are made anew
 * for each call and shared with no other object.
 */
#include "content/scenes/cutting/knife_streak_band.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "cutting/knife/knife_streak.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/transform.h"

namespace content::cutting_scene {

namespace {

// A band across x from -halfLength to halfLength and along z from 0 to 1, seen from above
// and below (the knife tilts at its turns).
std::shared_ptr<engine::Mesh> MakeBand(float halfLength) {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->set_name("KnifeStreak");
    mesh->set_vertices(
        {{-halfLength, 0, 0}, {halfLength, 0, 0}, {halfLength, 0, 1}, {-halfLength, 0, 1}});
    mesh->set_normals({{0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {0, 1, 0}});
    mesh->set_uv({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    // Two triangles for each side, the second pair wound the other way. Both sides reuse the four
    // vertices.
    mesh->SetTriangles({0, 2, 1, 0, 3, 2, 0, 1, 2, 0, 2, 3});
    mesh->RecalculateBounds();
    return mesh;
}

// Full at the blade, gone at the band's far end, softer towards the tip and the heel.
std::shared_ptr<engine::Texture> MakeFade() {
    auto texture = engine::Texture::GenerateOnFirstUse("KnifeStreakFade", 16, 32, [](int x, int y) {
        // Row 0 lies at the blade and row 31 at the far end; squaring makes the fade drop quickly,
        // to about 0.23 at row 16. Across, columns 3 to 12 keep full strength, column 2 has 0.8
        // and columns 0 and 15 have none.
        float along = 1 - y / 31.0f;
        float across = 1 - std::abs(x / 15.0f * 2 - 1);
        float a = along * along * std::min(1.0f, across * 3);
        return engine::Color{1, 1, 1, a};
    });
    texture->wrapMode = engine::TextureWrapMode::Clamp;
    return texture;
}

}  // namespace

void BuildKnifeStreak(engine::Scene& scene, engine::GameObject& knife,
                      const geometry::KnifeLookShape& blade) {
    engine::GameObject* object = scene.CreateObject("Streak", knife.transform());
    object->transform()->set_localPosition(blade.offset);
    object->AddComponent<engine::MeshFilter>()->set_sharedMesh(MakeBand(blade.bladeLength * 0.5f));
    auto material = std::make_shared<engine::Material>("KnifeStreak", "Unlit");
    material->set_mainTexture(MakeFade());
    // The tint starts with zero alpha; KnifeStreak holds this same material as `look`.
    material->set_color({0.82f, 0.92f, 1.0f, 0});
    material->renderQueue = 3000;
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    renderer->set_sharedMaterials({material});
    auto* streak = object->AddComponent<Morvane::Morvane::Knife::KnifeStreak>();
    streak->band = renderer;
    streak->look = material;
    streak->halfDepth = blade.bladeDepth * 0.5f;
}

}  // namespace content::cutting_scene
