#pragma once
// Small shared types of the tween library: loop kinds, update modes and library defaults.

#include "platform/ease.h"

namespace engine {

enum class LoopType {
    Restart,  // every loop plays from the start
    Yoyo,     // every second loop plays backwards
};

// When a tween advances: with the frame's tweens (after routines), after LateUpdate, on each
// fixed step, or only through TweenManager::ManualUpdate.
enum class UpdateMode { Normal, Late, Fixed, Manual };

// Applied to tweens and sequences when they are made; changing them leaves existing ones be.
struct TweenDefaults {
    Ease ease = Ease::OutQuad;  // the usual library default for tweens that name no ease
    bool autoKill = true;
    LoopType loopType = LoopType::Restart;
    UpdateMode updateMode = UpdateMode::Normal;
    bool realTime = false;  // true: new tweens ignore the engine's time scale
};

}  // namespace engine
