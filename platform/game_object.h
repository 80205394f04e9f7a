#pragma once
// A scene object: a name, tag, layer and active flag, a transform, components and children.
// It owns its components and its child objects; its scene (or parent) owns it.

#include <memory>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/transform.h"

namespace engine {

class Engine;
class Scene;

class GameObject final : public Object {
  public:
    ~GameObject() override;

    const std::string& name() const { return _name; }
    void set_name(std::string name) { _name = std::move(name); }
    const std::string& tag() const { return _tag; }
    void set_tag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return _tag == tag; }
    // Layer 0..31, used by physics masks.
    int layer() const { return _layer; }
    void set_layer(int layer);

    bool activeSelf() const { return _activeSelf; }
    // Kept up to date by SetActive and SetParent, so asking costs nothing however deep the
    // object sits (the engine asks for every component it updates, every frame).
    bool activeInHierarchy() const { return _activeInHierarchy; }
    // Runs OnEnable / OnDisable (and a first Awake) through the hierarchy as needed.
    void SetActive(bool active);

    Transform* transform() const { return _transform; }
    Scene* scene() const { return _scene; }
    Engine& engine() const { return *_engine; }
    GameObject* parent() const { return _parent; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return _children; }

    // Adds a component; Awake and OnEnable run at once when the object is active.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        static_cast<Component*>(raw)->_frameHooks = component_detail::kFrameHooks<T>;
        static_cast<Component*>(raw)->_hearsTriggerEnter = !component_detail::KeepsTriggerEnter<T>;
        Attach(std::move(component));
        return raw;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : _components) {
            if (auto* typed = dynamic_cast<T*>(c.get()); typed && !c->IsDestroyRequested()) {
                return typed;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        CollectOwn(out);
        return out;
    }
    // This object first, then its ancestors.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const GameObject* o = this; o; o = o->_parent) {
            if (includeInactive || o->activeInHierarchy()) {
                if (T* found = o->GetComponent<T>()) {
                    return found;
                }
            }
        }
        return nullptr;
    }
    // This object first, then its descendants depth first in child order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) {
            return nullptr;
        }
        if (T* found = GetComponent<T>()) {
            return found;
        }
        for (const auto& child : _children) {
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectDeep(out, includeInactive);
        return out;
    }
    template <class T>
    void CollectDeep(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) {
            return;
        }
        CollectOwn(out);
        for (const auto& child : _children) {
            child->CollectDeep(out, includeInactive);
        }
    }

    // All components, the transform first.
    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }
    bool IsDestroyRequested() const { return _destroyRequested; }

  private:
    friend class Engine;
    friend class Lifecycle;
    friend class Scene;
    friend class Transform;

    GameObject(Engine& engine, std::string name, std::unique_ptr<Transform> transform);

    template <class T>
    void CollectOwn(std::vector<T*>& out) const {
        for (const auto& c : _components) {
            if (auto* typed = dynamic_cast<T*>(c.get()); typed && !c->IsDestroyRequested()) {
                out.push_back(typed);
            }
        }
    }
    void Attach(std::unique_ptr<Component> component);
    void SetSceneRecursive(Scene* scene);
    // Recomputes activeInHierarchy from the own flag and the parent's, and passes a change on
    // to the children. Call after either has changed, before any callback can look.
    void RefreshActiveInHierarchy();

    Engine* _engine;
    Scene* _scene = nullptr;
    GameObject* _parent = nullptr;
    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _destroyRequested = false;
    Transform* _transform;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<GameObject>> _children;
};

}  // namespace engine
