/*
 * Keeps the set of loaded scenes and turns load and unload requests into work done later.
 * LoadScene and UnloadSceneAsync check the name and queue a request; ProcessPending takes requests
 * in order, building and waking a scene in PerformLoad or freeing its roots in PerformUnload. Two
 * pointers steer creation: _building, set while a scene is being filled, wins over _active, which
 * also decides whose environment lights the world.
 */
#include "platform/scene.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/lifecycle.h"
#include "platform/log.h"

namespace engine {

Scene::Scene(Engine& engine, std::string name, int handle)
    : _engine(&engine), _name(std::move(name)), _handle(handle) {}

Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    roots.reserve(_roots.size());
    for (const auto& root : _roots) {
        roots.push_back(root.get());
    }
    return roots;
}

void Scene::set_environment(SceneEnvironment value) {
    _environment = value;
    if (_engine->scenes().GetActiveScene() == this) {
        ApplySceneEnvironment(*_engine, value);
    }
}

GameObject* Scene::CreateObject(std::string name, Transform* parent) {
    if (parent) {
        return _engine->CreateObject(std::move(name), parent);
    }
    // The previous value is restored afterwards, so a builder that creates a root in another scene
    // goes on filling its own.
    Scene* previous = _engine->scenes()._building;
    _engine->scenes()._building = this;
    GameObject* created = _engine->CreateObject(std::move(name));
    _engine->scenes()._building = previous;
    return created;
}

SceneManager::SceneManager(Engine& engine)
    : _engine(engine), _keepAlive(std::make_unique<Scene>(engine, "KeepAlive", 0)) {
    // This scene never passes through PerformLoad, so it is marked by hand. It stays out of
    // _loaded, which keeps it from being found by name, activated or unloaded.
    _keepAlive->_loaded = true;
}

SceneManager::~SceneManager() = default;

void SceneManager::Register(const std::string& name, SceneBuilder builder) {
    _builders[name] = std::move(builder);
}

bool SceneManager::IsRegistered(const std::string& name) const {
    return _builders.contains(name);
}

AsyncOperation SceneManager::LoadScene(const std::string& name) {
    AsyncOperation operation;
    if (!IsRegistered(name)) {
        log::Error("SCENES: [" + name + "] is not a registered scene");
        operation.state()->done = true;
        operation.state()->failed = true;
        return operation;
    }
    // The queued copy shares its State with the returned one, which is how the caller sees the
    // result.
    _pending.push_back({true, name, operation});
    return operation;
}

AsyncOperation SceneManager::UnloadSceneAsync(const std::string& name) {
    AsyncOperation operation;
    Scene* scene = GetSceneByName(name);
    if (!scene || scene->_unloading) {
        log::Error("SCENES: [" + name + "] is not loaded, cannot unload it");
        operation.state()->done = true;
        operation.state()->failed = true;
        return operation;
    }
    // Set at once, though the scene stays in _loaded until its request runs: lookups and
    // SetActiveScene now pass over it. With two scenes of one name, a second call therefore picks
    // the other, and a third fails.
    scene->_unloading = true;
    _pending.push_back({false, name, operation});
    return operation;
}

bool SceneManager::SetActiveScene(Scene* scene) {
    bool isLoaded = std::any_of(_loaded.begin(), _loaded.end(),
                                [&](const auto& s) { return s.get() == scene; });
    // A null scene matches nothing in _loaded, so the short circuit keeps it from being
    // dereferenced.
    if (!isLoaded || scene->_unloading) {
        log::Error("SCENES: [" + (scene ? scene->name() : std::string("null")) +
                   "] cannot become active: not loaded");
        return false;
    }
    MakeActive(scene);
    return true;
}

void SceneManager::MakeActive(Scene* scene) {
    _active = scene;
    if (scene && scene->_environment) {
        ApplySceneEnvironment(_engine, *scene->_environment);
    }
}

Scene* SceneManager::GetSceneByName(const std::string& name) const {
    for (const auto& scene : _loaded) {
        if (scene->name() == name && !scene->_unloading) {
            return scene.get();
        }
    }
    return nullptr;
}

std::vector<Scene*> SceneManager::AllScenes() const {
    std::vector<Scene*> all;
    for (const auto& scene : _loaded) {
        all.push_back(scene.get());
    }
    all.push_back(_keepAlive.get());
    return all;
}

Scene& SceneManager::CreationTarget() {
    if (_building) {
        return *_building;
    }
    if (!_active) {
        auto scene = std::make_unique<Scene>(_engine, "Untitled", _nextHandle++);
        scene->_loaded = true;
        _active = scene.get();
        _loaded.push_back(std::move(scene));
    }
    return *_active;
}

void SceneManager::ProcessPending() {
    // Requests made by the callbacks of a load or unload are served in the same pass.
    while (!_pending.empty()) {
        // Taken off the queue before it runs, because callbacks can append to _pending and move
        // its elements.
        Request request = std::move(_pending.front());
        _pending.erase(_pending.begin());
        if (request.load) {
            PerformLoad(request);
        } else {
            PerformUnload(request);
        }
    }
}

void SceneManager::PerformLoad(Request& request) {
    auto owned = std::make_unique<Scene>(_engine, request.name, _nextHandle++);
    Scene& scene = *owned;
    _loaded.push_back(std::move(owned));
    // Done before the builder runs, while the scene has no environment yet; a set_environment call
    // in the builder then finds the scene active and applies its light immediately.
    if (!_active) {
        MakeActive(&scene);
    }
    // Build the whole scene first, then wake its objects in order, as a loaded scene does.
    Scene* previous = _building;
    _building = &scene;
    ++_engine._constructionDepth;
    try {
        // Looked up only now, so registering the name again between request and load makes the
        // newer builder run.
        _builders.at(request.name)(scene);
    } catch (...) {
        // Undone on the throwing path too; otherwise later root objects would still go into this
        // scene.
        --_engine._constructionDepth;
        _building = previous;
        throw;
    }
    --_engine._constructionDepth;
    _building = previous;
    scene._loaded = true;
    for (GameObject* root : scene.GetRootGameObjects()) {
        Lifecycle::Activate(*root);
    }
    request.operation.state()->done = true;
}

void SceneManager::PerformUnload(Request& request) {
    auto it = std::find_if(_loaded.begin(), _loaded.end(), [&](const auto& s) {
        return s->name() == request.name && s->_unloading;
    });
    if (it == _loaded.end()) {
        // Reached when the scene has already gone, for example after UnloadAll, which clears
        // _loaded but leaves queued requests.
        request.operation.state()->done = true;
        return;
    }
    Scene& scene = **it;
    while (!scene._roots.empty()) {
        Lifecycle::FreeObject(*scene._roots.front());
    }
    // The iterator is looked up again by address below, since a callback that made CreationTarget
    // add a scene would have invalidated it.
    scene._loaded = false;
    // Callbacks may have created objects in the scene meanwhile; those go with it too.
    it = std::find_if(_loaded.begin(), _loaded.end(),
                      [&](const auto& s) { return s.get() == &scene; });
    bool wasActive = _active == &scene;
    _loaded.erase(it);
    if (wasActive) {
        _active = nullptr;
        // With A active, B flagged for unloading and C loaded, removing A makes C active. If no
        // scene qualifies, _active stays null and CreationTarget makes a new one on demand.
        for (const auto& s : _loaded) {
            if (!s->_unloading) {
                MakeActive(s.get());
                break;
            }
        }
    }
    request.operation.state()->done = true;
}

void SceneManager::UnloadAll() {
    // Roots are freed before _loaded is cleared, so the Scene objects still exist while their
    // contents are torn down.
    for (auto& scene : _loaded) {
        while (!scene->_roots.empty()) {
            Lifecycle::FreeObject(*scene->_roots.front());
        }
    }
    while (!_keepAlive->_roots.empty()) {
        Lifecycle::FreeObject(*_keepAlive->_roots.front());
    }
    _loaded.clear();
    _active = nullptr;
}

}  // namespace engine
