/*
 * Prepares the save files when the instance is set up, then picks the first core to load once the
 * scene starts. That is either the loading screen's core or, through StartGame, the VIP core or
 * the current progression's core. Cores are handed to the scene loader by name. While enabled, the
 * manager also listens for the request to load the current progression.
 */
#include "foundation/game_management/game_manager.h"

#include <stdexcept>

#include "foundation/events/level_events.h"
#include "foundation/game_management/vip_choice.h"
#include "foundation/saves/main_user_data_saver.h"
#include "foundation/scene_management/loader_data_preparer.h"
#include "foundation/scene_management/scene_loader.h"
#include "platform/engine.h"

namespace Core {

using Events::LevelEvents::VN_Events_Level_LoadCurrentProgressionEvent;

const VN_GameManagement_DevelopmentSettings& VN_GameManagement_GameManager::DevelopmentSettings() {
    return engine::Engine::Current().resources().Load<VN_GameManagement_DevelopmentSettings>(
        "DevelopmentSettings");
}

void VN_GameManagement_GameManager::SetUpInstance() {
    const VN_GameManagement_DevelopmentSettings& settings = DevelopmentSettings();
    VN_GameManagement_MainUserDataSaver::CreateDirectoryIfNotExists();
    // The authored flag is passed along with the version check, so the settings must be loaded
    // before this point.
    VN_GameManagement_MainUserDataSaver::DeleteSaveFilesIfOldVersion(settings.deleteSaveData);
}

void VN_GameManagement_GameManager::OnEnable() {
    // A duplicate stays unsubscribed, so one request does not start the game twice.
    if (!IsDuplicate()) {
        VN_Events_Level_LoadCurrentProgressionEvent::Subscribe(
            this, &VN_GameManagement_GameManager::OnStartGame);
    }
}

void VN_GameManagement_GameManager::OnDisable() {
    // Needs no duplicate check: unsubscribing a callback that was never filed removes nothing.
    VN_Events_Level_LoadCurrentProgressionEvent::Unsubscribe(
        this, &VN_GameManagement_GameManager::OnStartGame);
}

void VN_GameManagement_GameManager::Start() {
    // Every manager of the loader scene woke before this first frame: these find the authored
    // ones rather than making bare copies.
    _sceneLoader = VN_SceneManagement_SceneLoader::Instance();
    _loaderDataPreparer = VN_SceneManagement_LoaderDataPreparer::Instance();
    if (openLoadingScreen) {
        // StartGame is not called on this path, so neither the VIP choice nor the current core is
        // consulted here.
        LoadCore(AdditionalCore("loadingScreenCore"));
    } else {
        StartGame();
    }
}

std::string VN_GameManagement_GameManager::AdditionalCore(const std::string& id) const {
    auto core = VN_SceneManagement_LoaderDataPreparer::Instance()->GetAdditionalCore(id);
    // An unknown id stops with an error that names it, before the empty result is dereferenced or
    // any load begins.
    if (!core) {
        throw std::runtime_error("GAME: [GameManager] no additional core has the id '" + id + "'");
    }
    return core->Name();
}

void VN_GameManagement_GameManager::LoadCore(const std::string& coreName) {
    VN_SceneManagement_SceneLoader::Instance()->LoadCore(coreName);
}

void VN_GameManagement_GameManager::StartGame() {
    std::string core;
    // The current core is looked up only when no VIP level is due. When one is, the id "vipCore"
    // must exist among the additional cores, or AdditionalCore throws and nothing is loaded.
    if (GameVipChoice::BeginVipLevelIfDue()) {
        core = AdditionalCore("vipCore");
    } else {
        core = VN_SceneManagement_LoaderDataPreparer::Instance()->GetCurrentCore().Name();
    }
    LoadCore(core);
}

}  // namespace Core
