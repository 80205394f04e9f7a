#pragma once
// Decides which core to load, once at start-up and again whenever the game asks for the
// current level: the VIP core when a VIP level is due, else the core the main progression
// points at. Wakes first among the loader scene's managers (it prepares the save folder before
// any record is read) and starts the game on its first frame, once every manager of the
// loader scene is awake; optionally the loading-screen core goes first.

#include <string>
#include <string_view>

#include "foundation/game_management/development_settings.h"
#include "foundation/singleton.h"

namespace Core {

class VN_SceneManagement_SceneLoader;
class VN_SceneManagement_LoaderDataPreparer;

class VN_GameManagement_GameManager
    : public VN_Patterns_SingletonMono<VN_GameManagement_GameManager> {
  public:
    static constexpr std::string_view kFullTypeName = "Core.VN_GameManagement_GameManager";

    // The asset "DevelopmentSettings" of the running engine (loaded at set-up).
    static const VN_GameManagement_DevelopmentSettings& DevelopmentSettings();

    // When true the first load goes to the loading-screen core instead of the game.
    bool openLoadingScreen = false;

    void LoadCore(const std::string& coreName);
    // Chooses and loads the core for the current progression.
    void StartGame();
    // The handler of the load-current-progression request.
    void OnStartGame() { StartGame(); }

    void SetUpInstance() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

  private:
    // The core named by an additional-core id; an error names the id when there is none.
    std::string AdditionalCore(const std::string& id) const;

    engine::Ref<VN_SceneManagement_SceneLoader> _sceneLoader;
    engine::Ref<VN_SceneManagement_LoaderDataPreparer> _loaderDataPreparer;
};

}  // namespace Core
