/*
 * Builds the room's props as a single object with one generated mesh and four materials, all
 * described by the room asset, so the props cannot be moved or hidden one by one.
 */
#include "content/scenes/cutting/room_scenery.h"

#include "content/geometry/material_styles.h"
#include "content/geometry/room_props.h"
#include "platform/engine.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/renderer.h"

namespace content::cutting_scene {

void BuildRoomScenery(engine::Scene& scene, engine::Transform* room) {
    engine::Engine& engine = scene.engine();
    const auto& props = engine.resources().Load<geometry::RoomProps>(geometry::kRoomAsset);

    engine::AssetReader styles = engine.resources().Open(geometry::kRoomAsset).Object("materials");
    geometry::MaterialFactory factory(
        engine.resources().Load<geometry::TextureStyles>(geometry::kTexturesAsset));
    engine::Renderer::MaterialList materials;
    // Each name is a key in the asset's "materials" object, and its place here becomes the
    // material's index on the mesh; reordering the names would dress the props in the wrong
    // materials.
    for (const char* part : {"wood", "ceramic", "leaves", "sky"}) {
        materials.push_back(factory.Make(styles.Read<geometry::MaterialStyle>(part)));
    }
    engine::GameObject* object = scene.CreateObject("Props", room);
    object->AddComponent<engine::MeshFilter>()->set_sharedMesh(geometry::MakeRoomProps(props));
    object->AddComponent<engine::MeshRenderer>()->set_sharedMaterials(std::move(materials));
}

}  // namespace content::cutting_scene
