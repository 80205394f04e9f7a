#pragma once
// Hosts one state at a time, each on its own scene object under the host. A switch ends the
// live state (OnExit, UnsubscribeEvents, its object destroyed) and then, after an optional
// delay of game time, makes the next. Disabling the host ends the live state the same way.

#include <functional>
#include <string>

#include "foundation/events/event_listener.h"
#include "levelflow/states/behaviour_process.h"
#include "platform/game_object.h"
#include "platform/object.h"

namespace Core::StateSystem {

class VN_StateSystem_BehaviourProcessor : public VN_EventSystem_EventListener {
  public:
    // Makes a state's component on the given object.
    using StateFactory = std::function<VN_StateSystem_BehaviourProcess*(engine::GameObject&)>;

    // The live state, or nullptr. Held by a weak handle: a state whose object was destroyed
    // from outside reads as none, so nothing is ever called on a freed state.
    VN_StateSystem_BehaviourProcess* CurrentBehaviour() const { return _current.get(); }

    // Ends the live state now; makes a T after `delay` seconds of game time (at once when the
    // delay is 0). Returns the new state when it was made inside the call, else nullptr.
    template <class T>
    T* SetBehaviour(float delay = 0) {
        auto* made = SetBehaviour(
            SimpleNameOf<T>(),
            [](engine::GameObject& object) {
                return static_cast<VN_StateSystem_BehaviourProcess*>(object.AddComponent<T>());
            },
            delay);
        return static_cast<T*>(made);
    }
    VN_StateSystem_BehaviourProcess* SetBehaviour(std::string stateName, StateFactory factory,
                                                  float delay);

    // The two halves of a switch.
    VN_StateSystem_BehaviourProcess* CreateBehaviour(const std::string& stateName,
                                                     const StateFactory& factory);
    void DestroyCurrentBehaviourIfExists();

    void OnDisable() override;

  private:
    template <class T>
    static std::string SimpleNameOf() {
        return std::string(T::kStateName);
    }

    engine::Ref<VN_StateSystem_BehaviourProcess> _current;
};

}  // namespace Core::StateSystem
