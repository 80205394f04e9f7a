#pragma once
// The engine: owns the scenes and their objects, the clocks, routines, the random generator,
// data assets, preferences and the platform services, and runs one frame at a time:
//   1 clock, 2 input hooks, 3 fixed steps (physics hooks), 4 Start then Update,
//   5 routines, 6 tween hooks, 7 LateUpdate, 8 scene loads/unloads and deferred destroys,
//   9 render hooks.
// One engine is current at a time; game code reaches it through Engine::Current().

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/game_object.h"
#include "platform/prefab.h"
#include "platform/preferences.h"
#include "platform/random.h"
#include "platform/resources.h"
#include "platform/routine.h"
#include "platform/scene.h"
#include "platform/screen.h"
#include "platform/transform_watch.h"
#include "platform/type_keyed.h"
#include "platform/url_opener.h"

namespace engine {

struct EngineOptions {
    std::uint64_t seed = 1;
    // Empty: resolved from the environment (see data_paths.h).
    std::optional<std::filesystem::path> dataDir;
    // Empty: the resource folder of the source tree (or of the bundle).
    std::filesystem::path resourceDir;
};

// What the backend provides; each issue's seam adds its service here.
struct EngineServices {
    std::unique_ptr<UrlOpener> urlOpener;
    // Further services by type (haptics, audio output, pointer feed, ...): a seam's header
    // says what it falls back to when the backend provides none.
    TypeKeyedSet extra;
};

enum class FrameStage { Input, FixedStep, Tweens, EndOfFrame, Render };

class Engine {
  public:
    explicit Engine(EngineOptions options = {}, EngineServices services = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static Engine* TryCurrent();
    // Distinguishes engines run one after another in a process (tests); never reused.
    std::uint64_t serial() const { return _serial; }

    // --- objects ---
    // A new active object in the creation target scene, or under `parent`.
    GameObject* CreateObject(std::string name, Transform* parent = nullptr);
    // As CreateObject, with a transform of a derived type (the UI's rect transform).
    template <class TTransform>
    GameObject* CreateObjectWith(std::string name, Transform* parent = nullptr) {
        return CreateObjectWithTransform(std::move(name), parent, std::make_unique<TTransform>());
    }
    // Builds a copy of the prefab under `parent`; its components wake once it is complete.
    GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
    // Frees the object (or component) at the end of the frame, or `delay` game seconds later.
    void Destroy(GameObject* object, float delay = 0);
    void Destroy(Component* component, float delay = 0);
    // Moves a root object (detaching it first if needed) into the keep-alive scene.
    void KeepAlive(GameObject* object);

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (Scene* scene : _scenes->AllScenes()) {
            for (GameObject* root : scene->GetRootGameObjects()) {
                if (T* found = root->GetComponentInChildren<T>(includeInactive)) {
                    return found;
                }
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Scene* scene : _scenes->AllScenes()) {
            for (GameObject* root : scene->GetRootGameObjects()) {
                root->CollectDeep(out, includeInactive);
            }
        }
        return out;
    }

    // --- subsystems ---
    SceneManager& scenes() { return *_scenes; }
    Clock& clock() { return _clock; }
    const Clock& clock() const { return _clock; }
    RoutineScheduler& routines() { return _routines; }
    RandomGenerator& random() { return _random; }
    Resources& resources() { return _resources; }
    Preferences& preferences() { return *_preferences; }
    const std::filesystem::path& persistentDataPath() const { return _persistentDataPath; }
    EngineServices& services() { return _services; }
    ScreenInfo& screen() { return _screen; }
    PrefabRegistry& prefabs() { return _prefabs; }
    // Which watched transforms may have moved (the physics world's colliders).
    TransformWatch& transformWatch() { return _transformWatch; }
    // The engine's subsystem of type T (physics world, tween manager, ...), made on first use
    // as T(Engine&); it lives until the engine's scenes are gone, so components may reach it
    // from OnDestroy.
    template <class T>
    T& Subsystem() {
        if (T* found = _subsystems.Find<T>()) {
            return *found;
        }
        return _subsystems.Put(std::make_unique<T>(*this));
    }
    template <class T>
    T* FindSubsystem() const {
        return _subsystems.Find<T>();
    }

    // --- application ---
    // Opens an http(s) address in the browser; anything else is refused with an error.
    bool OpenURL(const std::string& url);
    // Ends the run after the current frame; quitting listeners hear of it once.
    void Quit();
    bool isQuitRequested() const { return _quitRequested; }
    bool isQuitting() const { return _quitting; }
    // Tells every component (OnApplicationQuit) and listener that the application is quitting.
    void NotifyQuitting();
    int AddQuittingListener(std::function<void()> listener);
    void RemoveQuittingListener(int id);

    // --- frame ---
    // Runs one frame of `realDeltaSeconds` of real time.
    void Step(float realDeltaSeconds);
    // Runs `frames` frames of a fixed step (1/60 s by default): the headless loop.
    void RunFrames(int frames, float stepSeconds = 1.0f / 60.0f);
    int AddFrameHook(FrameStage stage, std::function<void()> hook);
    void RemoveFrameHook(int id);
    bool isInFrame() const { return _inFrame; }

  private:
    friend class GameObject;
    friend class Component;
    friend class Lifecycle;
    friend class SceneManager;
    friend class Transform;

    struct Hook {
        int id;
        FrameStage stage;
        // Shared, so a hook that removes itself while running stays alive until it returns.
        std::shared_ptr<std::function<void()>> run;
    };
    struct DelayedDestroy {
        std::shared_ptr<const Liveness> liveness;
        Object* object;
        bool isGameObject;
        float remaining;
    };

    GameObject* CreateObjectWithTransform(std::string name, Transform* parent,
                                          std::unique_ptr<Transform> transform);
    void RunHooks(FrameStage stage);
    void RunStarts();
    void RunUpdates(bool late);
    static bool Runs(const Component& component);
    void RunFixedSteps();
    void AdvanceDelayedDestroys();
    void FlushDestroys();
    void RegisterForUpdate(Component& component);
    void UnregisterFromUpdate(Component& component);
    void CompactUpdateList();

    std::uint64_t _serial;
    EngineOptions _options;
    EngineServices _services;
    // Before the subsystems, so it outlives the watchers among them.
    TransformWatch _transformWatch;
    TypeKeyedSet _subsystems;
    Clock _clock;
    ScreenInfo _screen;
    PrefabRegistry _prefabs;
    RoutineScheduler _routines;
    RandomGenerator _random;
    Resources _resources;
    std::filesystem::path _persistentDataPath;
    std::unique_ptr<Preferences> _preferences;
    std::unique_ptr<SceneManager> _scenes;

    std::vector<Component*> _updateList;
    bool _updateListHasHoles = false;
    // Weak, so one freed meanwhile with its scene (an unload in the same frame) is passed over.
    std::vector<Ref<GameObject>> _pendingObjectDestroys;
    std::vector<Ref<Component>> _pendingComponentDestroys;
    std::vector<DelayedDestroy> _delayedDestroys;
    std::vector<Hook> _hooks;
    std::vector<Hook> _hookScratch;  // reused every frame, so stepping allocates nothing
    std::vector<std::pair<int, std::function<void()>>> _quittingListeners;
    int _nextHookId = 1;
    int _constructionDepth = 0;
    float _fixedAccumulator = 0;
    bool _inFrame = false;
    bool _quitRequested = false;
    bool _quitting = false;
};

}  // namespace engine
