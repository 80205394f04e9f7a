/*
 * Keeps a component's switch and its lifecycle hooks in step, and hands routines and destruction
 * to the engine reached through the owning object. Everything but the switch itself needs that
 * object to be set.
 */
#include "platform/component.h"

#include "platform/engine.h"
#include "platform/lifecycle.h"
#include "platform/log.h"

namespace engine {

Component::~Component() = default;

Transform* Component::transform() const {
    return _gameObject->transform();
}

Engine& Component::engine() const {
    return _gameObject->engine();
}

void Component::set_enabled(bool value) {
    if (_enabled == value) {
        return;
    }
    // Stored before the hooks run, so a hook that sets the same value again returns at once.
    _enabled = value;
    if (!_awoken) {
        return;  // Awake has not run: the object was never active yet
    }
    if (value) {
        Lifecycle::EnableComponent(*this);
    } else {
        Lifecycle::DisableComponent(*this);
    }
}

bool Component::isActiveAndEnabled() const {
    return _enabledCalled && !_destroyRequested && _gameObject->activeInHierarchy();
}

RoutineHandle Component::StartRoutine(RoutineStep step) {
    if (!isActiveAndEnabled()) {
        log::Error("ROUTINES: [" + _gameObject->name() +
                   "] cannot start a routine on an inactive component");
        return RoutineHandle();
    }
    return engine().routines().Start(*this, std::move(step));
}

void Component::StopRoutine(RoutineHandle& handle) {
    engine().routines().Stop(handle);
    // Emptied so that the caller's handle no longer refers to the stopped routine.
    handle = RoutineHandle();
}

void Component::StopAllRoutines() {
    engine().routines().StopAllOf(*this);
}

void Component::DestroySelf() {
    engine().Destroy(this);
}

}  // namespace engine
