/*
 * Fills the goal's settings from their data asset and reports a landing wait below 0 as a failure;
 * 0 itself passes.
 */
#include "levelflow/goal/level_goal_settings.h"

namespace Morvane::LevelGoal {

void ReadAsset(const engine::AssetReader& reader, LevelGoalSettings& out) {
    out.barId = reader.String("barId");
    out.labelId = reader.String("labelId");
    out.landingWaitSeconds = reader.Float("landingWaitSeconds");
    if (out.landingWaitSeconds < 0) {
        reader.Fail("landingWaitSeconds", "must be 0 or more");
    }
}

}  // namespace Morvane::LevelGoal
