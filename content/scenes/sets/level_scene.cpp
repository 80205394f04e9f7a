/*
 * Builds one level scene from its LevelLook. A Level object carries the soap tint and the unlocked
 * soaps, and its LevelFlow child carries the state manager and the coin goal. If the look lists
 * decor, each item becomes a rounded, coloured block under a Decor child.
 */
#include "content/scenes/sets/level_scene.h"

#include "content/geometry/material_styles.h"
#include "content/hud/development_overlay.h"
#include "content/unlocks/unlock_soaps.h"
#include "cutting/materials/mv_soap_tint.h"
#include "levelflow/goal/level_coin_goal.h"
#include "levelflow/states/game_state_manager.h"
#include "platform/engine.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_shapes.h"
#include "platform/render/renderer.h"

namespace content::sets {

namespace {

// One setting for every decor mesh; how round the corners are comes from each item's own radius.
constexpr int kDecorRounding = 3;

}  // namespace

void BuildLevelScene(engine::Scene& scene, const LevelLook& look) {
    engine::GameObject* level = scene.CreateObject("Level");
    auto* tint = level->AddComponent<Game::Morvane::MaterialChanger::MVSoapTint>();
    tint->skinTint = look.skinTint;
    tint->insideTint = look.insideTint;
    // The level's states, the control that wins it and the development overlay. The level scene
    // loads last of its set, so the host's first frame (the start screen it asks for) comes after
    // the UI manager's.
    engine::GameObject* flow = scene.CreateObject("LevelFlow", level->transform());
    flow->AddComponent<Morvane::GameProcessManagement::GameStateManager>();
    flow->AddComponent<Morvane::LevelGoal::LevelCoinGoal>();
    BuildDevelopmentOverlay(scene);
    level->AddComponent<unlocks::UnlockedSoapsOnCounter>();
    // A level without decor ends here and skips loading the texture styles. Whatever each level
    // needs has to be added above this check.
    if (look.decor.empty()) {
        return;
    }
    const auto& textures =
        scene.engine().resources().Load<geometry::TextureStyles>(geometry::kTexturesAsset);
    geometry::MaterialFactory materials(textures);
    engine::GameObject* decor = scene.CreateObject("Decor", level->transform());
    for (const DecorItem& item : look.decor) {
        engine::GameObject* object = scene.CreateObject(item.name, decor->transform());
        object->transform()->set_position(item.position);
        object->AddComponent<engine::MeshFilter>()->set_sharedMesh(
            engine::MakeRoundedBox(item.size, item.radius, kDecorRounding, item.name));
        // A fresh style for each item: only name and colour are set, the other fields keep their
        // defaults, and nothing carries over from the item before.
        geometry::MaterialStyle style;
        style.name = item.name;
        style.color = item.color;
        object->AddComponent<engine::MeshRenderer>()->set_sharedMaterial(materials.Make(style));
    }
}

}  // namespace content::sets
