/*
 * Builds the table in two independent halves. BuildRoom makes what is seen and what the fallen
 * pieces rest on; BuildSlots makes the working slots, with their controllers, pass triggers and
 * shadows, and the manager that holds them. Neither takes anything from the other, so they can go
 * into separate scenes. They agree only through the "Cutting/Slots" asset, from which both read
 * the slot positions, and this is what puts each mark under its slot.
 */
#include "content/scenes/cutting/table_rig.h"

#include <string>

#include "content/geometry/material_styles.h"
#include "content/geometry/scenery_shapes.h"
#include "content/geometry/table_meshes.h"
#include "content/scenes/cutting/room_scenery.h"
#include "cutting/knife/knife_pass_trigger_controller.h"
#include "cutting/soap/mv_knife_pass_the_soap_trigger_controller.h"
#include "cutting/soap/mv_soap_controller.h"
#include "cutting/soap/slot_marks.h"
#include "economy/add_manager/add_manager_data.h"
#include "economy/add_manager/mv_soap_add_and_merge_manager.h"
#include "platform/engine.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/renderer.h"
#include "platform/render/shadow_caster.h"

namespace content::cutting_scene {

namespace {

using Game::Morvane::AddManager::KnifePassTriggerController;
using Game::Morvane::AddManager::MVSoapAddAndMergeManager;
using Game::Morvane::AddManager::SoapSlot;

// Keeps the style reader and the factory open across the several materials of one room.
struct RoomMaterials {
    explicit RoomMaterials(engine::Engine& engine)
        : styles(engine.resources().Open(geometry::kSceneryAsset).Object("materials")),
          factory(engine.resources().Load<geometry::TextureStyles>(geometry::kTexturesAsset)) {}
    // A style passed in `own` wins, and the key is then not read at all; without one, the key
    // picks the style from the scenery asset.
    std::shared_ptr<engine::Material> Make(const char* key,
                                           const std::optional<geometry::MaterialStyle>& own = {}) {
        return factory.Make(own ? *own : styles.Read<geometry::MaterialStyle>(key));
    }
    engine::AssetReader styles;
    geometry::MaterialFactory factory;
};

// Places the object in world space, even under a parent. Mesh and material are shared pointers, so
// several objects may be given the same ones, as the slot marks are.
engine::GameObject* MakeShape(engine::Scene& scene, engine::Transform* parent, const char* name,
                              engine::Vec3 at, std::shared_ptr<engine::Mesh> mesh,
                              std::shared_ptr<engine::Material> material) {
    engine::GameObject* object = scene.CreateObject(name, parent);
    object->transform()->set_position(at);
    object->AddComponent<engine::MeshFilter>()->set_sharedMesh(std::move(mesh));
    object->AddComponent<engine::MeshRenderer>()->set_sharedMaterial(std::move(material));
    return object;
}

// A solid box the fallen pieces come to rest on.
void AddSolid(engine::GameObject& object, engine::Vec3 center, engine::Vec3 size) {
    auto* box = object.AddComponent<engine::BoxCollider>();
    box->set_center(center);
    box->set_size(size);
}

// Makes one pass trigger as a child of the slot, with its centre in the slot's local space, so it
// moves and is switched off together with the slot.
engine::GameObject* MakePassTrigger(engine::Scene& scene, engine::Transform* slot, const char* name,
                                    const BoxPlacement& box, int layer) {
    engine::GameObject* trigger = scene.CreateObject(name, slot);
    trigger->set_layer(layer);
    trigger->transform()->set_localPosition(box.center);
    auto* collider = trigger->AddComponent<engine::BoxCollider>();
    collider->set_size(box.size);
    // A trigger lets the knife go through and only reports it.
    collider->set_isTrigger(true);
    trigger->AddComponent<Game::Morvane::Soap::MVKnifePassTheSoapTriggerController>();
    return trigger;
}

}  // namespace

// Each style set in `look` replaces the asset's own for that surface; the shapes and positions
// come from the asset in any case.
void BuildRoom(engine::Scene& scene, const RoomLook& look) {
    engine::Engine& engine = scene.engine();
    const auto& set = engine.resources().Load<geometry::ScenerySet>(geometry::kSceneryAsset);
    RoomMaterials materials(engine);
    engine::GameObject* room = scene.CreateObject("Room");
    engine::GameObject* counter =
        MakeShape(scene, room->transform(), "Counter", set.counter.position,
                  geometry::MakeCounterTop(set.counter), materials.Make("counter", look.counter));
    // The box hangs below the counter's origin, so its top face lies exactly at the counter's
    // position. With a height of 0.4 its centre is at -0.2 and it spans -0.4 to 0.
    AddSolid(*counter, {0, -set.counter.size.y * 0.5f, 0}, set.counter.size);
    // The wall is only seen and gets no solid box. It and the floor borrow the counter's
    // uvPerUnit, which keeps one texture scale across the room.
    MakeShape(scene, room->transform(), "BackWall", set.backWall.position,
              geometry::MakePanel(set.backWall, set.counter.uvPerUnit),
              materials.Make("backWall", look.backWall));
    engine::GameObject* floor = MakeShape(scene, room->transform(), "Floor", set.floor.position,
                                          geometry::MakePanel(set.floor, set.counter.uvPerUnit),
                                          materials.Make("floor", look.floor));
    AddSolid(*floor, {}, set.floor.size);
    BuildRoomScenery(scene, room->transform());
    const auto& slots = engine.resources().Load<Slots>("Cutting/Slots");
    // Made once before the loop, so all the marks share one mesh and one material.
    auto mark = geometry::MakeSlotMark(set.slotMark);
    auto markMaterial = materials.Make("slotMark");
    auto* marks = room->AddComponent<Morvane::Morvane::Soap::SlotMarks>();
    marks->hideWithin = set.slotMark.innerWidth;
    for (const SlotPlacement& slot : slots.soapSlots) {
        engine::GameObject* made =
            MakeShape(scene, room->transform(), "SlotMark", slot.position, mark, markMaterial);
        // The slot's position is stored beside the transform, so it stays known even if the mark
        // is moved.
        marks->marks.push_back({made->transform(), slot.position});
    }
}

// Returns the manager, a component of the "Slots" object that the caller does not own. All slots
// are left switched off.
MVSoapAddAndMergeManager* BuildSlots(engine::Scene& scene, const Layers& layers) {
    engine::Engine& engine = scene.engine();
    const auto& slots = engine.resources().Load<Slots>("Cutting/Slots");
    engine::GameObject* table = scene.CreateObject("Slots");
    auto* triggers = table->AddComponent<KnifePassTriggerController>();
    auto* manager = table->AddComponent<MVSoapAddAndMergeManager>();
    manager->addManagerData = &engine.resources().Load<Game::Morvane::AddManager::AddManagerDataSO>(
        "Cutting/AddManagerData");
    manager->knifePassTriggerController = triggers;
    manager->thirdSlotInitialPosition = slots.thirdSlotInitialPosition;
    manager->thirdSlotMiddlePosition = slots.thirdSlotMiddlePosition;
    for (const SlotPlacement& placement : slots.soapSlots) {
        engine::GameObject* slot = scene.CreateObject(
            "Slot" + std::to_string(placement.controllerIndex), table->transform());
        slot->transform()->set_position(placement.position);
        auto* controller = slot->AddComponent<Game::Morvane::Soap::MVSoapController>();
        // The index comes from the asset and not from the loop, so it need not match the slot's
        // place in the lists below.
        controller->controllerIndex = placement.controllerIndex;
        // Each pass adds one entry to the short triggers, the long triggers and the manager's
        // soapSlots, so entry i of all three belongs to the same slot. Skipping one of them for a
        // slot would shift those that follow.
        triggers->_knifeShortPassTriggers.emplace_back(
            MakePassTrigger(scene, slot->transform(), "PassShort", slots.passTriggerShort,
                            layers.passTriggerLayer));
        triggers->_knifeLongPassTriggers.emplace_back(MakePassTrigger(
            scene, slot->transform(), "PassLong", slots.passTriggerLong, layers.passTriggerLayer));
        // The standing bar's shadow (an empty slot is switched off, and so is its shadow).
        auto* shadow = slot->AddComponent<engine::ShadowCaster>();
        // Raised by half its height, so the shadow box stands on the slot's origin: a height of
        // 0.6 gives a centre at 0.3 and a span from 0 to 0.6.
        shadow->center = {0, slots.barShadow.y * 0.5f, 0};
        shadow->size = slots.barShadow;
        // An empty slot is switched off until a bar is made in it.
        slot->SetActive(false);
        SoapSlot entry;
        entry.soapController = controller;
        manager->soapSlots.push_back(entry);
    }
    return manager;
}

}  // namespace content::cutting_scene
