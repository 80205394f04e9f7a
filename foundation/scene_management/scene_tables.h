#pragma once
// Checks of the current funnel's main table that only the loader needs: the cores it reaches
// by id. (The funnel's reader refuses the rest of what cannot be played.)

#include <string>

#include "foundation/scene_tables/scene_tables.h"

namespace Core {

// Refuses, naming the funnel and the id, a main table without an additional core of id
// "loadingScreenCore" or "vipCore": the game manager could form no core name for them.
void CheckAdditionalCores(const std::string& funnel,
                          const VN_SceneManagement_MainDataContainer& main);

}  // namespace Core
