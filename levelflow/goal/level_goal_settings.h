#pragma once
// The tuned numbers of the control that ends a level, from the data asset "LevelGoal".

#include <string>

#include "platform/resources.h"

namespace Morvane::LevelGoal {

inline constexpr const char* kLevelGoalAsset = "LevelGoal";

struct LevelGoalSettings {
    // The progress bar the goal fills, by its UI element id.
    std::string barId = "LevelGoalBar";
    // The UI element whose text shows "LEVEL n", found through the UI manager when the goal
    // has no text of its own.
    std::string labelId = "LevelGoalLabel";
    // Once the goal is met, the win waits for the coins still in the air to land, at most this
    // many game seconds (with a busy knife more are always on their way).
    float landingWaitSeconds = 1.5f;
};

void ReadAsset(const engine::AssetReader& reader, LevelGoalSettings& out);

}  // namespace Morvane::LevelGoal
