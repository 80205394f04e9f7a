#pragma once
// Internal: walks hierarchies to run Awake / OnEnable / OnDisable / OnDestroy in order and
// stays correct when the callbacks themselves create, activate or destroy objects.

#include <memory>

namespace engine {

class Component;
class Engine;
class GameObject;

class Lifecycle {
  public:
    // Wakes and enables every component of `object` and its descendants that is active in
    // the hierarchy (Awake once, then OnEnable if enabled). Does nothing while constructing.
    static void Activate(GameObject& object);
    // Runs OnDisable for every component of the tree that had OnEnable without OnDisable.
    static void Deactivate(GameObject& object);
    static void EnableComponent(Component& component);
    static void DisableComponent(Component& component);
    // Marks the tree so nothing in it updates again; it is freed by FreeObject.
    static void MarkDestroyRequested(GameObject& object);
    // OnDisable (when enabled), OnDestroy (when awoken), then frees.
    static void FreeObject(GameObject& object);
    static void FreeComponent(Component& component);

    // Removes the object from its parent's children or its scene's roots and hands it over.
    static std::unique_ptr<GameObject> TakeFromOwner(GameObject& object);

  private:
    static void CallOnDestroy(GameObject& object);
    static void Unregister(GameObject& object);
};

}  // namespace engine
