/*
 * Looks up states and parameters by name hash with linear scans, so the first match in list order
 * wins.
 */
#include "platform/render/animator_controller.h"

#include <cstdint>

namespace engine {

int AnimatorHash(std::string_view name) {
    // FNV-1a: stable across runs and platforms, so ids can be kept in static fields.
    std::uint32_t hash = 2166136261u;
    for (char c : name) {
        // Going through an unsigned byte keeps non-ASCII characters from sign-extending where char
        // is signed, which would change the hash.
        hash ^= static_cast<std::uint8_t>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

const AnimatorState* AnimatorController::FindState(int nameHash) const {
    for (const AnimatorState& state : states) {
        if (AnimatorHash(state.name) == nameHash) {
            // Points into the states vector, so it holds only while that vector is unchanged.
            return &state;
        }
    }
    return nullptr;
}

const AnimatorParameter* AnimatorController::FindParameter(int nameHash) const {
    for (const AnimatorParameter& parameter : parameters) {
        if (AnimatorHash(parameter.name) == nameHash) {
            return &parameter;
        }
    }
    return nullptr;
}

const AnimatorState* AnimatorController::EntryState() const {
    if (defaultState.empty()) {
        return states.empty() ? nullptr : &states.front();
    }
    // A default name that matches no state gives nullptr, not the first state.
    return FindState(AnimatorHash(defaultState));
}

}  // namespace engine
