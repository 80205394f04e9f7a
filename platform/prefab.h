#pragma once
// A prefab is a template of a scene-object hierarchy: a content function that fills a fresh
// root object. The prefab object's address is its identity (pools key on it), so prefabs are
// created once and shared.

#include <functional>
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

}  // namespace engine
