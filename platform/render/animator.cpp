/*
 * Drives one playing state through time and holds the parameters that decide when it gives way to
 * another. Each Update calls Advance, which moves the normalised time, tries the transitions and
 * otherwise redraws the pose. Play, the transitions and the entry state all go through Enter,
 * which copies the state's data into _current and resolves the objects its tracks move. Parameters
 * of every type share one float store keyed by name hash, with Set and Get guarding the type.
 */
#include "platform/render/animator.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "platform/log.h"

namespace engine {

void Animator::set_runtimeAnimatorController(std::shared_ptr<const AnimatorController> controller) {
    _controller = std::move(controller);
    _values.clear();
    _names.clear();
    _current = AnimatorStateInfo();
    // _state points into the previous controller, which the assignment above may have released, so
    // it has to be dropped along with its targets.
    _state = nullptr;
    _targets.clear();
    if (!_controller) {
        return;
    }
    for (const AnimatorParameter& p : _controller->parameters) {
        int id = AnimatorHash(p.name);
        // A trigger starts unset whatever default it declares; otherwise a transition could fire
        // before the game asked for it.
        float initial = p.type == AnimatorParameterType::Trigger ? 0.0f : p.defaultValue;
        _values[id] = Value{p.type, initial};
        _names[id] = p.name;
    }
    if (const AnimatorState* entry = _controller->EntryState()) {
        Enter(*entry, 0);
    }
}

void Animator::OnEnable() {
    // Hash 0 means no state was entered yet. A state already playing is kept when the component is
    // enabled again.
    if (_current.shortNameHash == 0 && _controller) {
        if (const AnimatorState* entry = _controller->EntryState()) {
            Enter(*entry, 0);
        }
    }
}

void Animator::Update() {
    const Clock& clock = engine().clock();
    Advance(updateMode == AnimatorUpdateMode::UnscaledTime ? clock.unscaledDeltaTime
                                                           : clock.deltaTime);
}

// The state may be a temporary built by Play, so its fields are copied and its address is kept
// only when it belongs to the controller.
void Animator::Enter(const AnimatorState& state, float normalizedTime) {
    _current.shortNameHash = AnimatorHash(state.name);
    _current.name = state.name;
    _current.length = state.length;
    _current.loop = state.loop;
    _current.speed = state.speed;
    _current.normalizedTime = normalizedTime;
    // Only a controller's own states carry tracks; names played without one show nothing.
    _state =
        _controller && _controller->FindState(_current.shortNameHash) == &state ? &state : nullptr;
    _targets.clear();
    if (_state) {
        for (const PropertyTrack& track : _state->tracks) {
            // One slot is added per track even when the object is missing, because ShowPose pairs
            // _targets with the tracks by index.
            _targets.emplace_back(FindTrackTarget(*gameObject(), track.path));
            if (!_targets.back()) {
                log::Warning("ANIMATOR: [" + gameObject()->name() + "] state " + state.name +
                             " animates " + track.path + ", which is not there");
            }
        }
    }
    // Shows the new state at once rather than at the next Advance.
    ShowPose();
}

void Animator::ShowPose() {
    if (!_state || _state->tracks.empty()) {
        return;
    }
    // With length 2, a normalised time of 1.25 is 2.5 seconds: a looping state wraps to 0.5, any
    // other holds at 2.
    float seconds = _current.normalizedTime * _current.length;
    if (_current.loop && _current.length > 0) {
        seconds = std::fmod(seconds, _current.length);
    } else {
        seconds = std::min(seconds, _current.length);
    }
    for (std::size_t i = 0; i < _state->tracks.size(); ++i) {
        if (GameObject* target = _targets[i].get()) {
            ApplyTrack(_state->tracks[i], *target, seconds);
        }
    }
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    if (!_controller) {
        // Length 0 makes Advance leave the time alone, so the recorded state stays at the given
        // normalised time.
        Enter(AnimatorState{std::string(stateName), 0, false, 1}, normalizedTime);
        return;
    }
    // Checked here as well as in the overload below so that the warning can give the name instead
    // of the hash.
    if (!_controller->FindState(AnimatorHash(stateName))) {
        log::Warning("ANIMATOR: [" + gameObject()->name() + "] no state named " +
                     std::string(stateName));
        return;
    }
    Play(AnimatorHash(stateName), layer, normalizedTime);
}

void Animator::Play(int stateNameHash, int /*layer*/, float normalizedTime) {
    if (!_controller) {
        Enter(AnimatorState{NameOf(stateNameHash), 0, false, 1}, normalizedTime);
        // NameOf may have returned a "#" placeholder, and Enter hashed that text, so the caller's
        // id is put back for lookups by hash to match.
        _current.shortNameHash = stateNameHash;
        return;
    }
    const AnimatorState* state = _controller->FindState(stateNameHash);
    if (!state) {
        log::Warning("ANIMATOR: [" + gameObject()->name() + "] no state with id " +
                     std::to_string(stateNameHash));
        return;
    }
    Enter(*state, normalizedTime);
}

bool Animator::HasState(int /*layer*/, int stateNameHash) const {
    return _controller && _controller->FindState(stateNameHash);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int /*layer*/) const {
    return _current;
}

// Knows parameter names only; an id without a recorded name comes out as "#" and the number.
std::string Animator::NameOf(int id) const {
    auto found = _names.find(id);
    return found == _names.end() ? "#" + std::to_string(id) : found->second;
}

// With a controller only declared parameters can be written. Without one, the first write creates
// the parameter and fixes its type, and later writes of another type are refused with a warning.
void Animator::Set(int id, std::string_view name, AnimatorParameterType type, float number) {
    auto found = _values.find(id);
    if (found == _values.end()) {
        if (_controller) {
            log::Warning("ANIMATOR: [" + gameObject()->name() + "] no parameter named " +
                         (name.empty() ? NameOf(id) : std::string(name)));
            return;
        }
        found = _values.emplace(id, Value{type, 0}).first;
        if (!name.empty()) {
            _names[id] = std::string(name);
        }
    }
    if (found->second.type != type) {
        log::Warning("ANIMATOR: [" + gameObject()->name() + "] parameter " + NameOf(id) +
                     " is of another type");
        return;
    }
    found->second.number = number;
}

// An unknown parameter or one of another type reads as 0, which callers see as false or an unset
// trigger.
float Animator::Get(int id, AnimatorParameterType type) const {
    auto found = _values.find(id);
    return found != _values.end() && found->second.type == type ? found->second.number : 0.0f;
}

void Animator::SetTrigger(std::string_view name) {
    Set(AnimatorHash(name), name, AnimatorParameterType::Trigger, 1);
}
void Animator::SetTrigger(int id) {
    Set(id, {}, AnimatorParameterType::Trigger, 1);
}
void Animator::ResetTrigger(std::string_view name) {
    Set(AnimatorHash(name), name, AnimatorParameterType::Trigger, 0);
}
void Animator::ResetTrigger(int id) {
    Set(id, {}, AnimatorParameterType::Trigger, 0);
}
bool Animator::IsTriggerSet(std::string_view name) const {
    return Get(AnimatorHash(name), AnimatorParameterType::Trigger) != 0;
}

std::vector<std::string> Animator::pendingTriggers() const {
    std::vector<std::string> out;
    // The map is ordered by id, so the names come in hash order, not in the order the triggers
    // were set.
    for (const auto& [id, value] : _values) {
        if (value.type == AnimatorParameterType::Trigger && value.number != 0) {
            out.push_back(NameOf(id));
        }
    }
    return out;
}

void Animator::SetFloat(std::string_view name, float value) {
    Set(AnimatorHash(name), name, AnimatorParameterType::Float, value);
}
void Animator::SetFloat(int id, float value) {
    Set(id, {}, AnimatorParameterType::Float, value);
}
float Animator::GetFloat(std::string_view name) const {
    return Get(AnimatorHash(name), AnimatorParameterType::Float);
}
float Animator::GetFloat(int id) const {
    return Get(id, AnimatorParameterType::Float);
}
void Animator::SetBool(std::string_view name, bool value) {
    Set(AnimatorHash(name), name, AnimatorParameterType::Bool, value ? 1.0f : 0.0f);
}
bool Animator::GetBool(std::string_view name) const {
    return Get(AnimatorHash(name), AnimatorParameterType::Bool) != 0;
}
void Animator::SetInteger(std::string_view name, int value) {
    Set(AnimatorHash(name), name, AnimatorParameterType::Int, static_cast<float>(value));
}
int Animator::GetInteger(std::string_view name) const {
    return static_cast<int>(Get(AnimatorHash(name), AnimatorParameterType::Int));
}

void Animator::Advance(float seconds) {
    if (_current.shortNameHash == 0) {
        return;
    }
    if (_current.length > 0) {
        // Half a second at animator speed 1 and state speed 2 over a length of 4 adds 0.25 cycles.
        _current.normalizedTime += seconds * speed * _current.speed / _current.length;
    }
    // Runs even for a state of length 0. When a transition fires, Enter has already shown the new
    // pose.
    if (!TryTransition()) {
        ShowPose();
    }
}

bool Animator::Holds(const AnimatorCondition& condition) const {
    auto found = _values.find(AnimatorHash(condition.parameter));
    // An unknown parameter fails every mode, IfNot included.
    if (found == _values.end()) {
        return false;
    }
    float v = found->second.number;
    switch (condition.mode) {
        case AnimatorConditionMode::If:
            return v != 0;
        case AnimatorConditionMode::IfNot:
            return v == 0;
        case AnimatorConditionMode::Greater:
            return v > condition.threshold;
        case AnimatorConditionMode::Less:
            return v < condition.threshold;
        case AnimatorConditionMode::Equals:
            return v == condition.threshold;
        case AnimatorConditionMode::NotEqual:
            return v != condition.threshold;
    }
    return false;
}

bool Animator::TryTransition() {
    if (!_controller) {
        return false;
    }
    for (const AnimatorTransition& t : _controller->transitions) {
        // A transition from any state skips its own target, or it would restart that state on each
        // Advance while its conditions hold. One that names its source may lead back to itself.
        bool fromHere = t.from.empty() ? t.to != _current.name : t.from == _current.name;
        // The time counts whole cycles, so an exit time of 0.9 still passes at 1.2 in the second
        // loop.
        if (!fromHere || (t.hasExitTime && _current.normalizedTime < t.exitTime)) {
            continue;
        }
        // Stays true for an empty condition list, leaving the exit time, if any, as the sole gate.
        bool all = true;
        for (const AnimatorCondition& c : t.conditions) {
            all = all && Holds(c);
        }
        // Looked up before any trigger is cleared, so a transition to a missing state consumes
        // nothing.
        const AnimatorState* target = _controller->FindState(AnimatorHash(t.to));
        if (!all || !target) {
            continue;
        }
        for (const AnimatorCondition& c : t.conditions) {
            auto found = _values.find(AnimatorHash(c.parameter));
            // The lookup cannot miss, since Holds returned true for each condition. Clearing the
            // trigger here lets one SetTrigger pay for one transition.
            if (found->second.type == AnimatorParameterType::Trigger) {
                found->second.number = 0;
            }
        }
        Enter(*target, 0);
        return true;
    }
    return false;
}

}  // namespace engine
