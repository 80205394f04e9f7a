#pragma once
// A component: behaviour attached to a scene object. The engine calls the lifecycle hooks in
// this order: Awake (once, when the object is first active), OnEnable, Start (once, before
// the first Update), Update and LateUpdate every frame, OnDisable, OnDestroy.

#include <concepts>
#include <string>

#include "platform/object.h"
#include "platform/routine.h"

namespace engine {

class Collider;
class Engine;
class GameObject;
class Transform;

class Component;

namespace component_detail {
// True when T's hook is still Component's own (not overridden on the way to T). A hook that
// T overrides out of reach (privately) counts as overridden, to be safe.
template <class T>
concept KeepsStart = requires {
    { &T::Start } -> std::same_as<void (Component::*)()>;
};
template <class T>
concept KeepsUpdate = requires {
    { &T::Update } -> std::same_as<void (Component::*)()>;
};
template <class T>
concept KeepsLateUpdate = requires {
    { &T::LateUpdate } -> std::same_as<void (Component::*)()>;
};
template <class T>
concept KeepsTriggerEnter = requires {
    { &T::OnTriggerEnter } -> std::same_as<void (Component::*)(Collider&)>;
};
template <class T>
constexpr unsigned char kFrameHooks = (KeepsStart<T> ? 0 : 1) | (KeepsUpdate<T> ? 0 : 2) |
                                      (KeepsLateUpdate<T> ? 0 : 4);
}  // namespace component_detail

class Component : public Object {
  public:
    ~Component() override;

    GameObject* gameObject() const { return _gameObject; }
    Transform* transform() const;
    Engine& engine() const;

    // The component's own switch; the hooks run only while it is on and its object is active.
    bool enabled() const { return _enabled; }
    void set_enabled(bool value);
    bool isActiveAndEnabled() const;

    // Lifecycle hooks, called by the engine.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}
    // Called by physics when a trigger on this object or the other starts overlapping.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    // False only when the class is known to keep Component's OnTriggerEnter, which does
    // nothing: physics need not tell it.
    bool hearsTriggerEnter() const { return _hearsTriggerEnter; }

    // Routines run on the engine's clock and stop when this component is disabled or destroyed.
    // Starting one on an inactive component logs an error and returns an empty handle.
    RoutineHandle StartRoutine(RoutineStep step);
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();

    // Frees the component at the end of the frame (OnDisable, then OnDestroy first).
    void DestroySelf();
    bool IsDestroyRequested() const { return _destroyRequested; }

  protected:
    Component() = default;

  private:
    friend class Engine;
    friend class GameObject;
    friend class Lifecycle;

    // The object moved to another layer (colliders tell physics).
    virtual void LayerChanged() {}

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enabledCalled = false;  // OnEnable ran without a matching OnDisable yet
    bool _destroyRequested = false;
    // Which of Start, Update and LateUpdate the class overrides (bits 1, 2, 4): the engine
    // visits only components that have something to run, so thousands of colliders, bodies and
    // renderers cost a frame nothing. Unknown (all set) for components not added by type.
    unsigned char _frameHooks = 7;
    bool _hearsTriggerEnter = true;
    int _updateSlot = -1;
};

}  // namespace engine
