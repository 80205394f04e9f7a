/*
 * Carries out the changes to a scene object's state. Layer, activity and new components are
 * recorded in the fields first and only then announced to components or Lifecycle, so that
 * callbacks see the new state.
 */
#include "platform/game_object.h"

#include "platform/engine.h"
#include "platform/lifecycle.h"
#include "platform/log.h"

namespace engine {

GameObject::GameObject(Engine& engine, std::string name, std::unique_ptr<Transform> transform)
    : _engine(&engine), _name(std::move(name)), _transform(transform.get()) {
    transform->_gameObject = this;
    // Going in first makes the transform the last component destroyed; moving the pointer leaves
    // `_transform` valid.
    _components.push_back(std::move(transform));
}

GameObject::~GameObject() {
    // Children first, then components in reverse order of addition.
    _children.clear();
    while (!_components.empty()) {
        _components.pop_back();
    }
}

void GameObject::set_layer(int layer) {
    if (layer < 0 || layer > 31) {
        log::Error("OBJECTS: [" + _name + "] layer " + std::to_string(layer) + " is outside 0..31");
        return;
    }
    if (layer == _layer) {
        return;
    }
    _layer = layer;
    for (const auto& component : _components) {
        component->LayerChanged();
    }
}

void GameObject::RefreshActiveInHierarchy() {
    const bool now = _activeSelf && (!_parent || _parent->_activeInHierarchy);
    // Children depend on this object only through this value, so an unchanged one ends the walk.
    if (now == _activeInHierarchy) {
        return;
    }
    _activeInHierarchy = now;
    for (auto& child : _children) {
        child->RefreshActiveInHierarchy();
    }
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) {
        return;
    }
    // Read before the flag changes: under an inactive parent the object was not active, so
    // switching it off calls no Deactivate.
    bool wasActive = activeInHierarchy();
    _activeSelf = active;
    RefreshActiveInHierarchy();
    if (active) {
        Lifecycle::Activate(*this);
    } else if (wasActive) {
        Lifecycle::Deactivate(*this);
    }
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& added = *component;
    added._gameObject = this;
    added._destroyRequested = _destroyRequested;
    _components.push_back(std::move(component));
    // While the engine's construction depth is above 0 the component is stored but not enabled
    // here.
    if (_engine->_constructionDepth == 0) {
        Lifecycle::EnableComponent(added);
    }
}

void GameObject::SetSceneRecursive(Scene* scene) {
    _scene = scene;
    for (auto& child : _children) {
        child->SetSceneRecursive(scene);
    }
}

}  // namespace engine
