/*
 * Runs the frame loop and manages the lifetime of objects and components around it. New objects
 * are handed to an owner, a parent or a scene, before they are activated. Destroy marks its target
 * and queues it, and FlushDestroys frees the queue late in Step, so a callback can destroy things
 * without freeing them under the code still running. Components with per-frame work share one
 * list, walked by index; leaving it only blanks a slot, and the gaps close at the end of the
 * frame.
 */
#include "platform/engine.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>

#include "platform/data_paths.h"
#include "platform/lifecycle.h"
#include "platform/log.h"

namespace engine {

namespace {
Engine* g_current = nullptr;

// Counts from 1, so 0 never names an engine.
std::uint64_t NextSerial() {
    static std::uint64_t next = 0;
    return ++next;
}

std::filesystem::path ResourceDirOf(const EngineOptions& options) {
    if (!options.resourceDir.empty()) {
        return options.resourceDir;
    }
    return DefaultResourceRoot();
}
}  // namespace

// Members initialise in their declared order, so _options is filled before the random generator,
// resources and data path read it. The check comes before g_current is set: a second engine throws
// and, as its destructor then never runs, the first one stays current.
Engine::Engine(EngineOptions options, EngineServices services)
    : _serial(NextSerial()),
      _options(std::move(options)),
      _services(std::move(services)),
      _random(_options.seed),
      _resources(ResourceDirOf(_options)),
      _persistentDataPath(ResolvePersistentDataPath(_options.dataDir)) {
    if (g_current) {
        throw std::logic_error("ENGINE: [Engine] only one engine may run at a time");
    }
    g_current = this;
    // OpenURL uses the opener without a null check, so one must exist from here on.
    if (!_services.urlOpener) {
        _services.urlOpener = std::make_unique<RecordingUrlOpener>();
    }
    _preferences = std::make_unique<Preferences>(_persistentDataPath);
    _scenes = std::make_unique<SceneManager>(*this);
}

// Scenes unload first, while the subsystems, the scene manager and Current() still answer, because
// OnDestroy handlers may use them. Clearing g_current last lets another engine be built
// afterwards.
Engine::~Engine() {
    _scenes->UnloadAll();
    _scenes.reset();
    _subsystems.Clear();
    g_current = nullptr;
}

Engine& Engine::Current() {
    if (!g_current) {
        throw std::logic_error("ENGINE: [Engine] no engine is running");
    }
    return *g_current;
}

Engine* Engine::TryCurrent() {
    return g_current;
}

GameObject* Engine::CreateObject(std::string name, Transform* parent) {
    return CreateObjectWithTransform(std::move(name), parent, std::make_unique<Transform>());
}

// The raw pointer is taken before ownership moves into the parent's children or the scene's roots.
// A child made under a parent already marked for destruction takes over the mark: it goes with the
// parent, and a Destroy call on it does nothing.
GameObject* Engine::CreateObjectWithTransform(std::string name, Transform* parent,
                                              std::unique_ptr<Transform> transform) {
    auto owned =
        std::unique_ptr<GameObject>(new GameObject(*this, std::move(name), std::move(transform)));
    GameObject* object = owned.get();
    if (parent) {
        GameObject* parentObject = parent->gameObject();
        object->_parent = parentObject;
        object->_scene = parentObject->scene();
        object->_destroyRequested = parentObject->_destroyRequested;
        object->RefreshActiveInHierarchy();
        parentObject->_children.push_back(std::move(owned));
    } else {
        Scene& scene = _scenes->CreationTarget();
        object->_scene = &scene;
        scene._roots.push_back(std::move(owned));
    }
    Lifecycle::Activate(*object);
    return object;
}

GameObject* Engine::Instantiate(const Prefab& prefab, Transform* parent) {
    // A counter rather than a flag, because Build may instantiate another prefab: the inner call
    // goes from 1 to 2 and back to 1, so the outer one still counts as under construction. The
    // catch restores it, or one failed build would leave it raised for good.
    ++_constructionDepth;
    GameObject* root = nullptr;
    try {
        root = prefab.hasRootTransform()
                   ? CreateObjectWithTransform(prefab.name(), parent, prefab.MakeRootTransform())
                   : CreateObject(prefab.name(), parent);
        prefab.Build(*root);
    } catch (...) {
        --_constructionDepth;
        throw;
    }
    --_constructionDepth;
    Lifecycle::Activate(*root);
    return root;
}

// A zero or negative delay queues the object now; a positive one only starts a countdown, without
// setting the mark. Repeated requests are harmless: whichever comes first marks the object, and
// later ones stop at the _destroyRequested check.
void Engine::Destroy(GameObject* object, float delay) {
    if (!object) {
        return;
    }
    if (delay > 0) {
        _delayedDestroys.push_back({object->liveness(), object, true, delay});
        return;
    }
    if (object->_destroyRequested) {
        return;
    }
    Lifecycle::MarkDestroyRequested(*object);
    _pendingObjectDestroys.push_back(Ref<GameObject>(object));
}

void Engine::Destroy(Component* component, float delay) {
    if (!component) {
        return;
    }
    // A transform is not destroyed alone; asking for it destroys its whole object, with the same
    // delay.
    if (component == component->transform()) {
        Destroy(component->gameObject(), delay);
        return;
    }
    if (delay > 0) {
        _delayedDestroys.push_back({component->liveness(), component, false, delay});
        return;
    }
    if (component->_destroyRequested) {
        return;
    }
    component->_destroyRequested = true;
    _pendingComponentDestroys.push_back(Ref<Component>(component));
}

// Only roots sit in a scene's own list, so a child is detached first. The object is then held by
// the local unique_ptr between leaving its old owner and joining the keep-alive roots.
void Engine::KeepAlive(GameObject* object) {
    if (!object) {
        return;
    }
    if (object->parent()) {
        object->transform()->SetParent(nullptr, true);
    }
    Scene& keep = _scenes->keepAliveScene();
    if (object->scene() == &keep) {
        return;
    }
    std::unique_ptr<GameObject> owned = Lifecycle::TakeFromOwner(*object);
    object->SetSceneRecursive(&keep);
    keep._roots.push_back(std::move(owned));
}

bool Engine::OpenURL(const std::string& url) {
    if (!IsOpenableWebAddress(url)) {
        log::Error("APPLICATION: [" + url + "] refused: only http and https addresses open");
        return false;
    }
    return _services.urlOpener->Open(url);
}

void Engine::Quit() {
    _quitRequested = true;
}

void Engine::NotifyQuitting() {
    if (_quitting) {
        return;
    }
    // Set before the callbacks, so one that calls NotifyQuitting again returns at once.
    _quitting = true;
    for (Component* component : FindObjectsOfType<Component>(true)) {
        component->OnApplicationQuit();
    }
    // Iterating a copy lets listeners add or remove listeners. One removed during the pass is
    // still called, and one added is not.
    auto listeners = _quittingListeners;
    for (auto& [id, listener] : listeners) {
        listener();
    }
}

int Engine::AddQuittingListener(std::function<void()> listener) {
    // Quitting listeners and frame hooks draw ids from the same counter, so an id is never shared
    // between the two lists.
    int id = _nextHookId++;
    _quittingListeners.emplace_back(id, std::move(listener));
    return id;
}

void Engine::RemoveQuittingListener(int id) {
    std::erase_if(_quittingListeners, [id](const auto& entry) { return entry.first == id; });
}

int Engine::AddFrameHook(FrameStage stage, std::function<void()> hook) {
    int id = _nextHookId++;
    _hooks.push_back({id, stage, std::make_shared<std::function<void()>>(std::move(hook))});
    return id;
}

void Engine::RemoveFrameHook(int id) {
    std::erase_if(_hooks, [id](const Hook& h) { return h.id == id; });
}

void Engine::RunHooks(FrameStage stage) {
    // Hooks may add or remove hooks while running: run a snapshot, skipping removed ones.
    std::vector<Hook> snapshot = std::move(_hookScratch);
    // The move took the scratch buffer with its capacity. A nested RunHooks finds the member empty
    // and builds its own snapshot instead of overwriting this one.
    snapshot.clear();
    for (const Hook& hook : _hooks) {
        if (hook.stage == stage) {
            snapshot.push_back(hook);
        }
    }
    for (const Hook& hook : snapshot) {
        int id = hook.id;
        bool stillThere =
            std::any_of(_hooks.begin(), _hooks.end(), [id](const Hook& h) { return h.id == id; });
        if (stillThere) {
            (*hook.run)();
        }
    }
    // Drops the shared hooks now, so a removed hook's captures are not held until the next run.
    snapshot.clear();
    _hookScratch = std::move(snapshot);
}

// _updateSlot is the component's index in _updateList, or negative when it is not listed, which
// makes a second registration a no-op. Transforms are never listed.
void Engine::RegisterForUpdate(Component& component) {
    if (component._updateSlot >= 0 || &component == component.transform()) {
        return;
    }
    component._updateSlot = static_cast<int>(_updateList.size());
    _updateList.push_back(&component);
}

// Blanks the slot instead of erasing it, because a pass may be walking the list. Erasing slot 2
// while the loop is at 2 would shift slot 3 down and skip it.
void Engine::UnregisterFromUpdate(Component& component) {
    if (component._updateSlot < 0) {
        return;
    }
    _updateList[static_cast<std::size_t>(component._updateSlot)] = nullptr;
    component._updateSlot = -1;
    _updateListHasHoles = true;
}

// Closes the gaps and renumbers: A, null, B becomes A, B, and B's slot goes from 2 to 1. It must
// not run during a pass, since it moves entries.
void Engine::CompactUpdateList() {
    if (!_updateListHasHoles) {
        return;
    }
    std::erase(_updateList, nullptr);
    for (std::size_t i = 0; i < _updateList.size(); ++i) {
        _updateList[i]->_updateSlot = static_cast<int>(i);
    }
    _updateListHasHoles = false;
}

// Component::isActiveAndEnabled, inlined: the update list asks it of hundreds every frame.
inline bool Engine::Runs(const Component& c) {
    return c._enabledCalled && !c._destroyRequested && c._gameObject->activeInHierarchy();
}

void Engine::RunStarts() {
    // Components woken during this pass start next frame, before their first Update.
    const std::size_t count = _updateList.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = _updateList[i];
        if (c && !c->_started && Runs(*c)) {
            c->_started = true;
            c->Start();
            // Nothing more to run every frame: leave the list (Start may have destroyed it).
            if ((c->_frameHooks & 6) == 0 && _updateList[i] == c) {
                UnregisterFromUpdate(*c);
            }
        }
    }
}

// The count is fixed on entry, so components added by a callback wait. One added during Update is
// within range of the same frame's LateUpdate, but is skipped there because it has not started.
void Engine::RunUpdates(bool late) {
    const std::size_t count = _updateList.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = _updateList[i];
        if (c && c->_started && Runs(*c)) {
            if (late) {
                c->LateUpdate();
            } else {
                c->Update();
            }
        }
    }
}

void Engine::RunFixedSteps() {
    // A bounded number of steps per frame keeps a slow frame from snowballing.
    constexpr int kMaxStepsPerFrame = 8;
    _fixedAccumulator += _clock.deltaTime;
    int steps = 0;
    while (_fixedAccumulator >= _clock.fixedDeltaTime && steps < kMaxStepsPerFrame) {
        _fixedAccumulator -= _clock.fixedDeltaTime;
        RunHooks(FrameStage::FixedStep);
        ++steps;
    }
    if (steps == kMaxStepsPerFrame) {
        // Drops the backlog down to one step at most. With a fixed step of 0.02 and a frame of
        // 0.5, eight steps use 0.16 and the remaining 0.34 becomes 0.02.
        _fixedAccumulator = std::min(_fixedAccumulator, _clock.fixedDeltaTime);
    }
}

// Counts down in game time. Due entries are copied out and erased from the list before Destroy is
// called, so nothing changes the list while it is walked. The liveness record is shared and
// outlives the object, so it is checked before the raw pointer is used.
void Engine::AdvanceDelayedDestroys() {
    std::vector<DelayedDestroy> due;
    for (auto& entry : _delayedDestroys) {
        entry.remaining -= _clock.deltaTime;
        if (entry.remaining <= 0 && entry.liveness->alive) {
            due.push_back(entry);
        }
    }
    std::erase_if(_delayedDestroys,
                  [](const DelayedDestroy& d) { return d.remaining <= 0 || !d.liveness->alive; });
    for (auto& entry : due) {
        if (entry.liveness->alive) {
            if (entry.isGameObject) {
                Destroy(static_cast<GameObject*>(entry.object));
            } else {
                Destroy(static_cast<Component*>(entry.object));
            }
        }
    }
}

void Engine::FlushDestroys() {
    // OnDestroy handlers may destroy more; keep going until nothing is pending.
    while (!_pendingObjectDestroys.empty() || !_pendingComponentDestroys.empty()) {
        // Takes the whole batch, so requests made by OnDestroy handlers land in the emptied queue
        // and are picked up by the next turn of the loop, rather than growing the vector being
        // walked.
        auto components = std::move(_pendingComponentDestroys);
        _pendingComponentDestroys.clear();
        for (auto& ref : components) {
            // Its object may have been freed first, with its scene or its parent.
            if (Component* component = ref.get()) {
                Lifecycle::FreeComponent(*component);
            }
        }
        auto objects = std::move(_pendingObjectDestroys);
        _pendingObjectDestroys.clear();
        for (auto& ref : objects) {
            // A parent freed earlier in this pass took its children with it.
            if (GameObject* object = ref.get()) {
                Lifecycle::FreeObject(*object);
            }
        }
    }
}

// The clock advances first, since later stages read its deltas. Expired delays and scene changes
// come before FlushDestroys, so what they queue is freed in this same frame. Compaction waits
// until the end-of-frame hooks are done, and render hooks run with _inFrame already false.
void Engine::Step(float realDeltaSeconds) {
    _inFrame = true;
    _clock.Advance(realDeltaSeconds);
    RunHooks(FrameStage::Input);
    RunFixedSteps();
    RunStarts();
    RunUpdates(false);
    _routines.Resume(_clock.deltaTime, _clock.unscaledDeltaTime);
    RunHooks(FrameStage::Tweens);
    RunUpdates(true);
    AdvanceDelayedDestroys();
    _scenes->ProcessPending();
    FlushDestroys();
    RunHooks(FrameStage::EndOfFrame);
    CompactUpdateList();
    _inFrame = false;
    RunHooks(FrameStage::Render);
}

// A quit is noticed between frames: the frame that asks for it finishes, and a request made
// beforehand means none run.
void Engine::RunFrames(int frames, float stepSeconds) {
    for (int i = 0; i < frames && !_quitRequested; ++i) {
        Step(stepSeconds);
    }
}

}  // namespace engine
