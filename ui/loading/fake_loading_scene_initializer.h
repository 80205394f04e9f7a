#pragma once
// The loading scene's routine: put the loading screen up and the banner on, wait `duration`
// seconds of game time, let the A/B-test configuration users drop their cached content, then
// ask for the current level.

#include "foundation/execute/time_based_executor.h"

namespace Core::Extras {

class VN_LoadingScreen_FakeLoadingSceneInitializer : public Core::VN_Execute_TimeBasedExecutor {
  public:
    float duration = 3;  // seconds the loading screen stays

    void Execute() override;
    // Sends the banner request on its own.
    static void SetBanner();
};

}  // namespace Core::Extras
