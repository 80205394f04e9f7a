/*
 * Assembles the cutting scene in steps that other scenes can also call one by one.
 * PrepareCuttingContent sets up what belongs to the engine: the texture source, the prefabs and
 * the physics settings. BuildCuttingCore then creates the managers, the pool, the cameras, the
 * knife and the slots, and BuildCuttingUi lays the HUD over them. BuildCuttingScene runs the whole
 * chain, adding the room and the feedback objects.
 */
#include "content/scenes/cutting/cutting_scene.h"
#include "content/hud/tap_ripple_hud.h"

#include <stdexcept>

#include "content/feedback/feedback_content.h"
#include "content/geometry/textures.h"
#include "content/hud/cutting_hud.h"
#include "content/scenes/cutting/camera_rig.h"
#include "content/scenes/cutting/cutting_layout.h"
#include "content/scenes/cutting/knife_rig.h"
#include "content/scenes/cutting/soap_prefabs.h"
#include "content/scenes/cutting/table_rig.h"
#include "content/store/store_scenes.h"
#include "content/ui_kit/ui_kit.h"
#include "cutting/camera/camera_manager.h"
#include "cutting/knife/knife_controller.h"
#include "cutting/materials/texture_library.h"
#include "cutting/morvane_game_manager.h"
#include "cutting/morvane_input_handler.h"
#include "cutting/pool/mv_objects_pool.h"
#include "cutting/soap/mv_pieces_price_data.h"
#include "cutting/table_sounds.h"
#include "economy/add_manager/mv_soap_add_and_merge_manager.h"
#include "platform/engine.h"
#include "platform/physics/physics_world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"

namespace content {

namespace {

using namespace content::cutting_scene;

void SetTextureSource(engine::Engine& engine) {
    auto& library = engine.Subsystem<cutting::TextureLibrary>();
    // The library belongs to the engine and outlives a scene, so a source set by an earlier build
    // is kept.
    if (library.HasSource()) {
        return;
    }
    const auto& styles = engine.resources().Load<geometry::TextureStyles>(geometry::kTexturesAsset);
    // The lambda holds a reference to the loaded styles, so that asset must stay loaded for as
    // long as the library may ask for textures.
    library.SetSource([&styles](const std::string& name) -> std::shared_ptr<engine::Texture> {
        try {
            return geometry::MakeTexture(styles.Named(name));
        } catch (const std::out_of_range&) {
            // A name without a style gives a null texture instead of an exception; other errors
            // still pass through to the caller.
            return nullptr;
        }
    });
}

// The HUD over the table (money, upgrade buttons), and the UI's pointer events, so a press on
// the HUD is no tap.
void BuildHud(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    engine::GameObject* canvas = engine.CreateObjectWith<engine::RectTransform>("HUD");
    kit::AddCanvas(*canvas);
    // The result is dropped: the call is made only so that the event system exists for this
    // canvas.
    engine.Subsystem<engine::EventSystem>();
    auto* rect = static_cast<engine::RectTransform*>(canvas->transform());
    BuildCuttingHud(engine, *rect);
    BuildTapRipples(engine, *rect);
    store::BuildStoreInvitation(engine, *rect);
}

void BuildPool(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    const auto& pool = engine.resources().Load<Pool>("Cutting/ObjectPool");
    engine::GameObject* object = scene.CreateObject("ObjectPool");
    auto* objects = object->AddComponent<PoolSystem::MVObjectsPool>();
    for (const PoolCopies& item : pool.poolItems) {
        // Templates are looked up by name, so they must be registered before this runs;
        // BuildCuttingCore sees to that by calling PrepareCuttingContent first. An unknown name
        // stops the build with an error that quotes it.
        engine::PrefabPtr prefab = engine.prefabs().Find(item.gameObject);
        if (!prefab) {
            throw std::runtime_error("CUTTING: [" + item.gameObject +
                                     "] the pool names no template");
        }
        objects->poolItems.emplace_back(prefab, item.count);
    }
}

}  // namespace

// Runs again with each build of the core. The settings here apply to the engine's one physics
// world, not to a single scene.
void PrepareCuttingContent(engine::Engine& engine) {
    SetTextureSource(engine);
    RegisterSoapPrefabs(engine);
    const auto& layers = engine.resources().Load<Layers>("Cutting/LayerMasks");
    auto& physics = engine.Subsystem<engine::PhysicsWorld>();
    physics.settings().sleepDelay = engine.resources().Load<Physics>("Cutting/Physics").sleepDelay;

    for (auto [a, b] : layers.ignoreCollisions) {
        physics.IgnoreLayerCollision(a, b);
    }
}

void BuildCuttingCore(engine::Scene& scene, const std::string& piecesPriceAsset) {
    engine::Engine& engine = scene.engine();
    PrepareCuttingContent(engine);
    const auto& layers = engine.resources().Load<Layers>("Cutting/LayerMasks");

    // Managers first: everything below reaches them when it wakes.
    engine::GameObject* managers = scene.CreateObject("Managers");
    auto* game = managers->AddComponent<Morvane::Morvane::MorvaneGameManager>();
    // An empty name leaves the manager's price data untouched. Otherwise the manager gets a plain
    // pointer to the loaded asset and does not own it.
    if (!piecesPriceAsset.empty()) {
        game->piecesPriceData =
            &engine.resources().Load<Game::Morvane::Soap::PiecesParent::MVPiecesPriceData>(
                piecesPriceAsset);
    }
    managers->AddComponent<Core::VN_CameraSystem_CameraManager>();
    managers->AddComponent<Morvane::Morvane::Input::MorvaneInputHandler>();
    managers->AddComponent<Morvane::Morvane::TableSounds>();
    BuildPool(scene);
    BuildCameras(scene);
    // The knife and the slots are built after the manager, so it cannot count on these two
    // pointers while it is being added.
    game->knifeController = BuildKnife(scene, layers);
    game->soapAddAndMergeManager = BuildSlots(scene, layers);
    feedback::BuildTableFeedback(scene);
}

void BuildCuttingUi(engine::Scene& scene) {
    BuildHud(scene);
}

// Alone, without the loader: the long-lived feedback comes along.
void BuildCuttingScene(engine::Scene& scene) {
    // The feedback manager comes before the table and the overlay after the HUD; keep that order
    // when adding steps.
    feedback::BuildFeedbackManager(scene);
    BuildCuttingCore(scene);
    BuildRoom(scene);
    BuildCuttingUi(scene);
    feedback::BuildFeedbackOverlay(scene);
}

}  // namespace content
