#pragma once
// Swaps the loaded set of scenes for the set of a named core: the old set's scenes are
// unloaded and the new core, environment, UI and level scenes loaded additively, behind the
// fader when both cores are game cores (never into or out of the loading screen). Lives in
// the loader scene for the whole run.
//
// A request that arrives while a load runs is kept (the latest wins) and runs when the load
// ends, so a running load always finishes the set it began with.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/scene_management/active_scene_bundle.h"
#include "foundation/singleton.h"

namespace Core {

class VN_SceneManagement_SceneLoader
    : public VN_Patterns_SingletonMono<VN_SceneManagement_SceneLoader> {
  public:
    static constexpr std::string_view kFullTypeName = "Core.VN_SceneManagement_SceneLoader";
    static constexpr const char* LoadingScreenCore = "LoadingScreenCore";
    static constexpr float kFirstLoadDelay = 0.3f;

    // The set for a core; the loader data preparer's unless a test gives its own.
    std::function<VN_SceneManagement_ActiveSceneBundle(const std::string&)> setForCore;
    // Heard once a load has ended (the save writer's flush, say).
    std::function<void()> onCoreLoaded;

    // Requests a load; returns at once, the load runs as a routine over several frames.
    void LoadCore(const std::string& coreName);

    // The core of the set loaded, or being loaded.
    const std::string& CoreName() const { return _coreName; }
    const VN_SceneManagement_ActiveSceneBundle& ActiveSceneBundle() const { return _bundle; }
    bool IsLoading() const { return _isLoading; }
    // The request waiting for the running load to end, if any.
    const std::optional<std::string>& queuedCore() const { return _queuedCore; }
    bool canDoFade() const { return _canDoFade; }

  private:
    class LoadRun;
    VN_SceneManagement_ActiveSceneBundle SetFor(const std::string& coreName) const;
    void Begin(const std::string& coreName);
    void Finished();

    std::string _coreName;
    VN_SceneManagement_ActiveSceneBundle _bundle;
    bool _isLoading = false;
    std::vector<VN_SceneManagement_ActiveSceneItem> _scenesNotToRemove;
    bool _canDoFade = true;
    std::optional<std::string> _queuedCore;
};

}  // namespace Core
