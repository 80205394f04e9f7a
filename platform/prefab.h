#pragma once
// A prefab is a template of a scene-object hierarchy: a content function that fills a fresh
// root object. The prefab object's address is its identity (pools key on it), so prefabs are
// created once and shared.

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {

class GameObject;

class Prefab {
  public:
    using Builder = std::function<void(GameObject& root)>;

    Prefab(std::string name, Builder build) : _name(std::move(name)), _build(std::move(build)) {}
    const std::string& name() const { return _name; }
    void Build(GameObject& root) const { _build(root); }

  private:
    std::string _name;
    Builder _build;
};

using PrefabPtr = std::shared_ptr<const Prefab>;

inline PrefabPtr MakePrefab(std::string name, Prefab::Builder build) {
    return std::make_shared<const Prefab>(std::move(name), std::move(build));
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
