/*
 * Assembles the knife as one object tree: a rig with the controller, three path points, and a
 * knife child that carries the physics and the looks. BuildKnife loads the placement assets and
 * makes the points and the knife, then BuildContact adds the colliders and BuildLooks the meshes,
 * hanging their children on the knife so that they move with it. Nothing here runs the cutting
 * loop; the parts are only wired into the fields of the components that do. Data assets are held
 * by address, so they have to outlive the rig.
 */
#include "content/scenes/cutting/knife_rig.h"

#include <memory>

#include "content/geometry/knife_meshes.h"
#include "content/geometry/material_styles.h"
#include "content/geometry/scenery_shapes.h"
#include "content/scenes/cutting/knife_streak_band.h"
#include "cutting/knife/knife_controller.h"
#include "cutting/knife/knife_controller_data.h"
#include "cutting/knife/knife_gfx_selector.h"
#include "cutting/knife/knife_glow.h"
#include "cutting/knife/mv_knife.h"
#include "cutting/knife/mv_knife_data.h"
#include "platform/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/renderer.h"
#include "platform/render/shadow_caster.h"

namespace content::cutting_scene {

namespace {

using geometry::KnifeLook;
using Morvane::Morvane::Knife::KnifeController;
using Morvane::Morvane::Knife::MVKnife;

// The point is placed in world space, so `at` is a scene position and not an offset from the
// parent. MakeLook below does the opposite and takes a local offset.
engine::Transform* MakePoint(engine::Scene& scene, engine::Transform* parent, const char* name,
                             engine::Vec3 at) {
    engine::GameObject* point = scene.CreateObject(name, parent);
    point->transform()->set_position(at);
    return point->transform();
}

// One variant of the knife: its mesh, its materials and its shadow box. The offset is local, so
// the look keeps its place on the knife wherever the knife goes.
engine::GameObject* MakeLook(engine::Scene& scene, engine::Transform* parent, const char* name,
                             const geometry::KnifeLookShape& shape, KnifeLook look,
                             const engine::Renderer::MaterialList& materials) {
    engine::GameObject* object = scene.CreateObject(name, parent);
    object->transform()->set_localPosition(shape.offset);
    object->AddComponent<engine::MeshFilter>()->set_sharedMesh(
        geometry::MakeKnifeLook(shape, look));
    object->AddComponent<engine::MeshRenderer>()->set_sharedMaterials(materials);
    // The blade's shadow on the bars and the table shows how high it sweeps.
    auto* shadow = object->AddComponent<engine::ShadowCaster>();
    // The blade is centred on the look's origin and the handle follows it along +x, so the box
    // shifts by half the handle. With a blade of 4 and a handle of 2 the box is 6 long, centred at
    // 1, and spans -2 to 4.
    shadow->center = {shape.handleLength * 0.5f, 0, 0};
    shadow->size = {shape.bladeLength + shape.handleLength, shape.bladeThickness * 2,
                    shape.bladeDepth};
    return object;
}

// The knife's body and its own trigger, the edge that cuts; the solid blade (on while
// cutting) and the clearing wall (on while returning, seen by the pass triggers) on children.
MVKnife* BuildContact(engine::Scene& scene, engine::GameObject& knife, const Layers& layers,
                      const KnifeColliders& colliders) {
    knife.set_layer(layers.knifeLayer);
    auto* body = knife.AddComponent<engine::Rigidbody>();
    // A kinematic body is moved by its transform; gravity and contacts do not push it off the
    // path.
    body->set_isKinematic(true);
    body->set_collisionDetectionMode(engine::CollisionDetectionMode::Continuous);
    auto* edge = knife.AddComponent<engine::BoxCollider>();
    edge->set_size(colliders.knifeTriggerSize);
    // The edge reports overlaps without pushing anything; solid contact is left to the Blade child
    // below.
    edge->set_isTrigger(true);

    engine::GameObject* blade = scene.CreateObject("Blade", knife.transform());
    blade->set_layer(layers.knifeLayer);
    auto* cutting = blade->AddComponent<engine::BoxCollider>();
    cutting->set_size(colliders.horizontalColliderSize);

    engine::GameObject* clearing = scene.CreateObject("ClearingCollider", knife.transform());
    clearing->set_layer(layers.knifeLayer);
    // The edge and the blade share this layer, so the tag is what tells the clearing wall from
    // them.
    clearing->set_tag(colliders.knifeTag);
    // The box keeps its default size, so this scale alone gives the wall its extent. MVKnife
    // receives the same value below; change both through the asset.
    clearing->transform()->set_localScale(colliders.verticalColliderScale);
    auto* box = clearing->AddComponent<engine::BoxCollider>();

    auto* contact = knife.AddComponent<MVKnife>();
    contact->knifeDataSO = &scene.engine().resources().Load<Morvane::Morvane::Knife::MVKnifeDataSO>(
        "Cutting/KnifeData");
    contact->horizontalCollider = cutting;
    contact->verticalCollider = box;
    contact->verticalColliderScale = colliders.verticalColliderScale;
    contact->centerOffset = colliders.centerOffset;
    contact->knifeScale = colliders.knifeScale;
    contact->usePhysicsOverlapBox = colliders.usePhysicsOverlapBox;
    return contact;
}

// Builds all three looks at once and gives the selector their objects and the starting type
// `first`. The controller reaches the looks only through that selector.
void BuildLooks(engine::Scene& scene, engine::GameObject& knife, KnifeController& controller,
                Game::Morvane::Knife::KnifeType first) {
    engine::Engine& engine = scene.engine();
    // The same asset is read in two ways: as typed shapes here, and below as raw data whose
    // "materials" entries are looked up by key.
    const auto& set = engine.resources().Load<geometry::ScenerySet>(geometry::kSceneryAsset);
    engine::AssetReader styles =
        engine.resources().Open(geometry::kSceneryAsset).Object("materials");
    geometry::MaterialFactory factory(
        engine.resources().Load<geometry::TextureStyles>(geometry::kTexturesAsset));
    // The order counts: KnifeGlow takes index 0 as its steel, so swapping the two would hand it
    // the handle. The three looks and the exact blade share these material objects, so a change to
    // one shows on all of them.
    engine::Renderer::MaterialList materials = {
        factory.Make(styles.Read<geometry::MaterialStyle>("knifeMetal")),
        factory.Make(styles.Read<geometry::MaterialStyle>("knifeHandle"))};

    engine::GameObject* looks = scene.CreateObject("Looks", knife.transform());
    looks->AddComponent<Morvane::Morvane::Knife::KnifeGlow>()->steel = materials[0];
    auto* selector = looks->AddComponent<Game::Morvane::Knife::KnifeGfxSelector>();
    selector->knifeTypeType = first;
    selector->knifeGfx =
        MakeLook(scene, looks->transform(), "Knife", set.knife, KnifeLook::Knife, materials);
    selector->razorGfx =
        MakeLook(scene, looks->transform(), "Razor", set.razor, KnifeLook::Razor, materials);
    selector->cleaverGfx =
        MakeLook(scene, looks->transform(), "Cleaver", set.cleaver, KnifeLook::Cleaver, materials);
    // The exact blade, for its shape only: never shown.
    knife.AddComponent<engine::MeshFilter>()->set_sharedMesh(
        geometry::MakeKnifeLook(set.knife, KnifeLook::Knife));
    auto* exact = knife.AddComponent<engine::MeshRenderer>();
    exact->set_sharedMaterials(materials);
    selector->exactKnifeRenderer = exact;
    // The streak takes its measures from the plain knife, whichever look is chosen, and hangs on
    // the knife itself, outside Looks.
    BuildKnifeStreak(scene, knife, set.knife);
    controller.knifeGfxSelector = selector;
}

}  // namespace

// Returns the controller, a component of the rig that the caller does not own. The knife is left
// standing at the short start point.
KnifeController* BuildKnife(engine::Scene& scene, const Layers& layers) {
    engine::Resources& resources = scene.engine().resources();
    const auto& points = resources.Load<KnifePoints>("Cutting/KnifePoints");
    const auto& colliders = resources.Load<KnifeColliders>("Cutting/KnifeColliders");

    engine::GameObject* rig = scene.CreateObject("KnifeRig");
    auto* controller = rig->AddComponent<KnifeController>();
    controller->knifeControllerDataSo =
        &resources.Load<Morvane::Morvane::Knife::KnifeControllerDataSO>(
            "Cutting/KnifeControllerData");
    controller->moveAtAwake = points.moveAtAwake;
    // The points are children of the rig and not of the knife, so they stay put while the knife
    // travels between them.
    controller->knifeStartPointShort =
        MakePoint(scene, rig->transform(), "StartPointShort", points.knifeStartPointShort);
    controller->knifeStartPointLong =
        MakePoint(scene, rig->transform(), "StartPointLong", points.knifeStartPointLong);
    controller->knifeEndPoint =
        MakePoint(scene, rig->transform(), "EndPoint", points.knifeEndPoint);

    engine::GameObject* knife = scene.CreateObject("Knife", rig->transform());
    knife->transform()->set_position(points.knifeStartPointShort);
    controller->knifeTransform = knife->transform();
    controller->knife = BuildContact(scene, *knife, layers, colliders);
    BuildLooks(scene, *knife, *controller, points.knifeTypeType);
    return controller;
}

}  // namespace content::cutting_scene
