#include "foundation/scene_management/scene_loader.h"

#include <algorithm>
#include <memory>

#include "foundation/game_management/game_manager.h"
#include "foundation/progression/requested_core.h"
#include "foundation/saves/save_utility.h"
#include "foundation/scene_management/loader_data_preparer.h"
#include "platform/debug.h"
#include "platform/engine.h"
#include "ui/fader.h"

namespace Core {

namespace {

bool Holds(const std::vector<VN_SceneManagement_ActiveSceneItem>& items,
           const VN_SceneManagement_ActiveSceneItem& item) {
    return std::find(items.begin(), items.end(), item) != items.end();
}

}  // namespace

// One load, step by step; each step returns what to wait for before the next.
class VN_SceneManagement_SceneLoader::LoadRun {
  public:
    explicit LoadRun(VN_SceneManagement_SceneLoader& loader) : _loader(&loader) {}

    engine::Wait operator()() {
        VN_SceneManagement_SceneLoader* loader = _loader.get();
        while (loader) {
            switch (_phase++) {
                case 0:
                    if (loader->_bundle.empty()) {
                        _phase = 3;  // first load: no fade in, nothing to unload
                        return engine::Wait::Seconds(kFirstLoadDelay);
                    }
                    KeepShared(*loader);
                    break;
                case 1:
                    if (loader->_canDoFade) {
                        return Fade(0, Fader::Instance()->fadeInDuration);
                    }
                    break;
                case 2:
                    // The engine performs unloads and loads in the order they are asked for, at
                    // the end of the frame: the old set is gone before any scene of the new
                    // set is built, so the loads are asked for at once, not a frame later.
                    StartUnloads(*loader);
                    break;
                case 3:
                    StartLoads(*loader);
                    return engine::Wait::NextFrame();
                case 4:
                    return engine::Wait::NextFrame();
                case 5:
                    if (loader->_canDoFade) {
                        return Fade(1, Fader::Instance()->fadeOutDuration);
                    }
                    break;
                default:
                    loader->Finished();
                    return engine::Wait::Done();
            }
        }
        return engine::Wait::Done();
    }

  private:
    static engine::Wait Fade(float target, float duration) {
        Fader::Instance()->StartFadeRoutine(target, duration);
        return engine::Wait::Seconds(duration);
    }

    void KeepShared(VN_SceneManagement_SceneLoader& loader) {
        loader._scenesNotToRemove.clear();
        VN_SceneManagement_ActiveSceneBundle next = loader.SetFor(loader._coreName);
        const auto& keepTypes =
            VN_GameManagement_GameManager::DevelopmentSettings().sceneTypeToNotLoadIfSameExists;
        for (const auto& item : loader._bundle.sceneItems) {
            bool keptType =
                std::find(keepTypes.begin(), keepTypes.end(), item.sceneType) != keepTypes.end();
            if (keptType && Holds(next.sceneItems, item)) {
                loader._scenesNotToRemove.push_back(item);
            }
        }
    }

    static void StartUnloads(VN_SceneManagement_SceneLoader& loader) {
        auto& scenes = loader.engine().scenes();
        for (const auto& item : loader._bundle.sceneItems) {
            if (!Holds(loader._scenesNotToRemove, item)) {
                scenes.UnloadSceneAsync(item.sceneSerializationData.Name());
            }
        }
    }

    static void StartLoads(VN_SceneManagement_SceneLoader& loader) {
        loader._bundle = loader.SetFor(loader._coreName);
        auto& scenes = loader.engine().scenes();
        for (const auto& item : loader._bundle.sceneItems) {
            if (!Holds(loader._scenesNotToRemove, item)) {
                const std::string& name = item.sceneSerializationData.Name();
                Debug::Log("Loading scene " + name);
                scenes.LoadScene(name);
            }
        }
    }

    engine::Ref<VN_SceneManagement_SceneLoader> _loader;
    int _phase = 0;
};

VN_SceneManagement_ActiveSceneBundle VN_SceneManagement_SceneLoader::SetFor(
    const std::string& coreName) const {
    if (setForCore) {
        return setForCore(coreName);
    }
    return VN_SceneManagement_LoaderDataPreparer::Instance()->GetActiveSceneBundleForCore(coreName);
}

void VN_SceneManagement_SceneLoader::LoadCore(const std::string& coreName) {
    if (_isLoading) {
        _queuedCore = coreName;
        return;
    }
    Begin(coreName);
}

void VN_SceneManagement_SceneLoader::Begin(const std::string& coreName) {
    // Fades only between two game cores; an empty name (before the first load) is no loading
    // screen.
    _canDoFade = _coreName != LoadingScreenCore && coreName != LoadingScreenCore;
    _coreName = coreName;
    VN_ProgressionSystem_RequestedCore::Set(coreName);
    // What the old set saved starts for the disk now, before its scenes go.
    VN_SavingSystem_SaveUtility::FlushNow();
    _isLoading = true;
    auto run = std::make_shared<LoadRun>(*this);
    StartRoutine([run] { return (*run)(); });
}

void VN_SceneManagement_SceneLoader::Finished() {
    _isLoading = false;
    if (onCoreLoaded) {
        onCoreLoaded();
    }
    if (_queuedCore) {
        std::string next = std::move(*_queuedCore);
        _queuedCore.reset();
        Begin(next);
    }
}

}  // namespace Core
