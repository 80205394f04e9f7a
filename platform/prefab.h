#pragma once
// A prefab is a template of a scene-object hierarchy: a content function that fills a fresh
// root object. The prefab object's address is its identity (pools key on it), so prefabs are
// created once and shared. A prefab may ask for a root with a transform of a derived type (a UI
// prefab's rect transform), since a transform cannot be swapped once its object exists.

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {

class GameObject;
class Transform;

class Prefab {
  public:
    using Builder = std::function<void(GameObject& root)>;
    // Makes the root's transform; empty for a plain transform.
    using RootTransform = std::function<std::unique_ptr<Transform>()>;

    Prefab(std::string name, Builder build, RootTransform rootTransform = nullptr)
        : _name(std::move(name)),
          _build(std::move(build)),
          _rootTransform(std::move(rootTransform)) {}
    const std::string& name() const { return _name; }
    void Build(GameObject& root) const { _build(root); }
    bool hasRootTransform() const { return static_cast<bool>(_rootTransform); }
    std::unique_ptr<Transform> MakeRootTransform() const { return _rootTransform(); }

  private:
    std::string _name;
    Builder _build;
    RootTransform _rootTransform;
};

using PrefabPtr = std::shared_ptr<const Prefab>;

inline PrefabPtr MakePrefab(std::string name, Prefab::Builder build) {
    return std::make_shared<const Prefab>(std::move(name), std::move(build));
}

// A prefab whose root carries a TTransform (engine::RectTransform for UI prefabs).
template <class TTransform>
PrefabPtr MakePrefabWith(std::string name, Prefab::Builder build) {
    return std::make_shared<const Prefab>(std::move(name), std::move(build), [] {
        return std::unique_ptr<Transform>(std::make_unique<TTransform>());
    });
}

// Prefabs by name, so data assets can name the templates they want.
class PrefabRegistry {
  public:
    void Register(PrefabPtr prefab) { _byName[prefab->name()] = std::move(prefab); }
    // The prefab of that name, or nullptr.
    PrefabPtr Find(const std::string& name) const {
        auto it = _byName.find(name);
        return it == _byName.end() ? nullptr : it->second;
    }

  private:
    std::map<std::string, PrefabPtr> _byName;
};

}  // namespace engine
