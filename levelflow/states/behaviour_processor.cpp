/*
 * Runs the life of one state at a time. A switch first ends the live state, then makes the next
 * through its factory, inside the call or from a routine after the delay. Both paths meet in
 * CreateBehaviour, which fixes the order of a state's start-up calls.
 */
#include "levelflow/states/behaviour_processor.h"

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/transform.h"

namespace Core::StateSystem {

// Waiting is skipped below this, as a switch of delay 0 must finish inside the call.
constexpr float kNoDelay = 0.0001f;

VN_StateSystem_BehaviourProcess* VN_StateSystem_BehaviourProcessor::SetBehaviour(
    std::string stateName, StateFactory factory, float delay) {
    DestroyCurrentBehaviourIfExists();
    if (delay <= kNoDelay) {
        return CreateBehaviour(stateName, factory);
    }
    // Each pending switch makes its own state when its wait ends, whatever came meanwhile.
    StartRoutine(engine::Steps({[delay] { return engine::Wait::Seconds(delay); },
                                [this, stateName, factory] {
                                    CreateBehaviour(stateName, factory);
                                    return engine::Wait::Done();
                                }}));
    // The state does not exist yet, so a caller that asked for a delay gets nothing to hold.
    return nullptr;
}

VN_StateSystem_BehaviourProcess* VN_StateSystem_BehaviourProcessor::CreateBehaviour(
    const std::string& stateName, const StateFactory& factory) {
    engine::GameObject* object = engine().CreateObject(stateName, transform());
    object->transform()->set_localPosition({0, 0, 0});
    object->transform()->set_localRotation(engine::Quat::Identity());
    VN_StateSystem_BehaviourProcess* state = factory(*object);
    // Set before the start-up calls, so CurrentBehaviour() already names this state inside its own
    // OnEnter.
    _current = engine::Ref<VN_StateSystem_BehaviourProcess>(state);
    state->SetProcessor(this);
    state->InitState();
    state->OnEnter();
    state->SubscribeEvents();
    return state;
}

void VN_StateSystem_BehaviourProcessor::DestroyCurrentBehaviourIfExists() {
    VN_StateSystem_BehaviourProcess* state = _current.get();
    if (!state) {
        return;
    }
    // Cleared before OnExit: a nested call from there finds no live state and cannot end this one
    // twice.
    _current.reset();
    state->OnExit();
    state->UnsubscribeEvents();
    engine().Destroy(state->gameObject());
}

void VN_StateSystem_BehaviourProcessor::OnDisable() {
    UnsubscribeEvents();
    DestroyCurrentBehaviourIfExists();
}

}  // namespace Core::StateSystem
