#pragma once
// The state machine an Animator runs: states with a length, parameters, and transitions on
// parameter conditions or at an exit time. Authored by content code, shared by animators.

#include <string>
#include <string_view>
#include <vector>

#include "platform/render/animation_tracks.h"

namespace engine {

struct AnimatorState {
    std::string name;
    float length = 1;  // seconds at speed 1
    bool loop = false;
    float speed = 1;
    // What the state shows while it plays, sampled at its time in seconds.
    std::vector<PropertyTrack> tracks{};
};

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultValue = 0;  // floats and ints; bools are on when not 0
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
};

struct AnimatorTransition {
    std::string from;  // empty: from any state (but never into the state already playing)
    std::string to;
    std::vector<AnimatorCondition> conditions;
    // When set, the transition waits until the state's normalised time reaches exitTime.
    bool hasExitTime = false;
    float exitTime = 1;
};

struct AnimatorController {
    std::string name;
    std::vector<AnimatorState> states;
    std::vector<AnimatorParameter> parameters;
    // Checked in list order; the first that holds fires.
    std::vector<AnimatorTransition> transitions;
    // Entered when an animator starts; empty: the first state.
    std::string defaultState;

    const AnimatorState* FindState(int nameHash) const;
    const AnimatorParameter* FindParameter(int nameHash) const;
    const AnimatorState* EntryState() const;
};

// The id of a state or parameter name, as Animator calls accept instead of the name.
int AnimatorHash(std::string_view name);

}  // namespace engine
