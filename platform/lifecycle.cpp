/*
 * Drives component callbacks through an object tree, from Awake and OnEnable to OnDisable,
 * OnDestroy and freeing. On each component, _awoken and _enabledCalled record which callbacks
 * still need their counterpart, and _destroyRequested blocks further waking and enabling. The
 * flags change before the matching callback runs, so a callback that leads back here finds the new
 * state and is not run twice.
 */
#include "platform/lifecycle.h"

#include <algorithm>

#include "platform/engine.h"

namespace engine {

void Lifecycle::EnableComponent(Component& c) {
    GameObject& object = *c._gameObject;
    if (c._destroyRequested || !object.activeInHierarchy()) {
        return;
    }
    if (!c._awoken) {
        c._awoken = true;
        if (c._frameHooks != 0) {
            // Done once, together with the first wake, and only for components with frame hooks.
            // DisableComponent leaves the registration in place; Unregister and FreeComponent
            // remove it.
            object.engine().RegisterForUpdate(c);
        }
        c.Awake();
    }
    // Awake may have switched the component or its object off.
    if (c._enabled && !c._enabledCalled && !c._destroyRequested && object.activeInHierarchy()) {
        c._enabledCalled = true;
        c.OnEnable();
    }
}

void Lifecycle::DisableComponent(Component& c) {
    if (!c._enabledCalled) {
        return;
    }
    c._enabledCalled = false;
    // Routines stop before OnDisable, so none of those already running outlives the enabled state.
    c._gameObject->engine().routines().StopAllOf(c);
    c.OnDisable();
}

void Lifecycle::Activate(GameObject& object) {
    // During construction nothing wakes, so Activate has to be called again once the depth is back
    // to 0.
    if (object.engine()._constructionDepth > 0 || !object.activeInHierarchy()) {
        return;
    }
    // Index loops: callbacks may add components or children while we walk.
    for (std::size_t i = 0; i < object._components.size(); ++i) {
        // Checked before each step, since the previous callback may have switched this object or a
        // parent off.
        if (!object.activeInHierarchy()) {
            return;
        }
        EnableComponent(*object._components[i]);
    }
    for (std::size_t i = 0; i < object._children.size(); ++i) {
        if (!object.activeInHierarchy()) {
            return;
        }
        Activate(*object._children[i]);
    }
}

// Does not ask whether the object is active: _enabledCalled alone decides, so this also works
// after the hierarchy was switched off.
void Lifecycle::Deactivate(GameObject& object) {
    for (std::size_t i = 0; i < object._components.size(); ++i) {
        DisableComponent(*object._components[i]);
    }
    for (std::size_t i = 0; i < object._children.size(); ++i) {
        Deactivate(*object._children[i]);
    }
}

void Lifecycle::MarkDestroyRequested(GameObject& object) {
    object._destroyRequested = true;
    for (auto& c : object._components) {
        c->_destroyRequested = true;
    }
    for (auto& child : object._children) {
        MarkDestroyRequested(*child);
    }
}

void Lifecycle::CallOnDestroy(GameObject& object) {
    for (std::size_t i = 0; i < object._components.size(); ++i) {
        Component& c = *object._components[i];
        // A component that never had Awake gets no OnDestroy either.
        if (c._awoken) {
            c._awoken = false;
            c.OnDestroy();
        }
    }
    for (std::size_t i = 0; i < object._children.size(); ++i) {
        CallOnDestroy(*object._children[i]);
    }
}

void Lifecycle::Unregister(GameObject& object) {
    Engine& engine = object.engine();
    for (auto& c : object._components) {
        engine.routines().StopAllOf(*c);
        engine.UnregisterFromUpdate(*c);
    }
    for (auto& child : object._children) {
        Unregister(*child);
    }
}

std::unique_ptr<GameObject> Lifecycle::TakeFromOwner(GameObject& object) {
    auto& siblings = object._parent ? object._parent->_children : object._scene->_roots;
    // The object must still be in its owner's list, because the search result is used without a
    // check for a miss.
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [&](const auto& p) { return p.get() == &object; });
    std::unique_ptr<GameObject> owned = std::move(*it);
    siblings.erase(it);
    return owned;
}

// The order matters. Marking the whole tree first keeps callbacks from enabling its components
// again, every OnDisable runs before the first OnDestroy, and unregistering afterwards also stops
// routines that those callbacks started. The object leaves its owner last, so callbacks still find
// it in the hierarchy.
void Lifecycle::FreeObject(GameObject& object) {
    MarkDestroyRequested(object);
    Deactivate(object);
    CallOnDestroy(object);
    Unregister(object);
    std::unique_ptr<GameObject> owned = TakeFromOwner(object);
    owned.reset();
}

void Lifecycle::FreeComponent(Component& component) {
    component._destroyRequested = true;
    DisableComponent(component);
    if (component._awoken) {
        component._awoken = false;
        component.OnDestroy();
    }
    GameObject& object = *component._gameObject;
    Engine& engine = object.engine();
    engine.routines().StopAllOf(component);
    engine.UnregisterFromUpdate(component);
    auto it = std::find_if(object._components.begin(), object._components.end(),
                           [&](const auto& p) { return p.get() == &component; });
    if (it != object._components.end()) {
        // Taken out of the list before it is freed, so the list no longer holds the component when
        // its destructor runs.
        std::unique_ptr<Component> owned = std::move(*it);
        object._components.erase(it);
    }
}

}  // namespace engine
