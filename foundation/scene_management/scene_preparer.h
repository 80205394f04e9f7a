#pragma once
// Lets a scene that was authored to run alone be loaded beside the others: at its authored
// moment it strips its own scene of what the loader scene already provides. Here that is the
// cameras; lights and pointer input are engine-wide (the active scene's light, one event
// system), so a scene brings none of its own to strip and the two flags find nothing.

#include "foundation/execute/time_based_executor.h"

namespace Core {

class VN_SceneManagement_ScenePreparer : public VN_Execute_TimeBasedExecutor {
  public:
    bool cleanLights = false;
    bool cleanCamera = false;
    bool cleanInputModules = false;

    void Execute() override { MakeCleaning(); }
    // Destroys every active camera object of the first preparer's scene when cleanCamera.
    void MakeCleaning();
};

}  // namespace Core
