#pragma once
// Scenes: named sets of root objects, built by registered content functions, loaded side by
// side and unloaded asynchronously. One scene is active: new root objects go into it.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene_environment.h"

namespace engine {

class Engine;
class GameObject;
class Scene;

using SceneBuilder = std::function<void(Scene&)>;

// Progress of a scene load or unload; done at the end of the frame that performs it.
class AsyncOperation {
  public:
    struct State {
        bool done = false;
        bool failed = false;
    };
    AsyncOperation() : _state(std::make_shared<State>()) {}
    bool isDone() const { return _state->done; }
    bool failed() const { return _state->failed; }
    const std::shared_ptr<State>& state() const { return _state; }

  private:
    std::shared_ptr<State> _state;
};

class Scene {
  public:
    Scene(Engine& engine, std::string name, int handle);
    ~Scene();

    const std::string& name() const { return _name; }
    int handle() const { return _handle; }
    bool isLoaded() const { return _loaded; }
    Engine& engine() const { return *_engine; }
    std::vector<GameObject*> GetRootGameObjects() const;
    int rootCount() const { return static_cast<int>(_roots.size()); }

    // Creates a root object in this scene (or under `parent`).
    GameObject* CreateObject(std::string name, class Transform* parent = nullptr);

    // The light this scene brings; in force while it is the active scene (see SceneManager).
    const std::optional<SceneEnvironment>& environment() const { return _environment; }
    void set_environment(SceneEnvironment value);

  private:
    friend class Engine;
    friend class Lifecycle;
    friend class SceneManager;
    friend class GameObject;
    friend class Transform;

    Engine* _engine;
    std::string _name;
    int _handle;
    bool _loaded = false;
    bool _unloading = false;
    std::optional<SceneEnvironment> _environment;
    std::vector<std::unique_ptr<GameObject>> _roots;
};

class SceneManager {
  public:
    explicit SceneManager(Engine& engine);
    ~SceneManager();

    void Register(const std::string& name, SceneBuilder builder);
    bool IsRegistered(const std::string& name) const;

    // Additive load, performed at the end of the current frame.
    AsyncOperation LoadScene(const std::string& name);
    // Unloads the first loaded scene of that name at the end of the current frame. The active
    // scene's place then goes to the first scene still loaded.
    AsyncOperation UnloadSceneAsync(const std::string& name);

    Scene* GetActiveScene() const { return _active; }
    // Makes a loaded scene the active one and puts its environment settings in force.
    bool SetActiveScene(Scene* scene);
    Scene* GetSceneByName(const std::string& name) const;
    int sceneCount() const { return static_cast<int>(_loaded.size()); }
    Scene* GetSceneAt(int index) const { return _loaded.at(static_cast<std::size_t>(index)).get(); }
    // The place of objects that survive unloads; not counted among the loaded scenes.
    Scene& keepAliveScene() { return *_keepAlive; }
    // Loaded scenes in load order, then the keep-alive scene.
    std::vector<Scene*> AllScenes() const;

    // The scene new root objects go into: the one being built, else the active one (created
    // as "Untitled" when no scene is loaded).
    Scene& CreationTarget();
    // Runs the loads and unloads requested so far; called by the engine once per frame.
    void ProcessPending();
    bool HasPending() const { return !_pending.empty(); }
    void UnloadAll();

  private:
    struct Request {
        bool load;
        std::string name;
        AsyncOperation operation;
    };
    friend class Scene;
    void PerformLoad(Request& request);
    void PerformUnload(Request& request);
    void MakeActive(Scene* scene);

    Engine& _engine;
    std::map<std::string, SceneBuilder> _builders;
    std::vector<std::unique_ptr<Scene>> _loaded;
    std::unique_ptr<Scene> _keepAlive;
    std::vector<Request> _pending;
    Scene* _active = nullptr;
    Scene* _building = nullptr;
    int _nextHandle = 1;
};

}  // namespace engine
