/*
 * Runs the loading scene as a two-step routine. The first step sends the loading-screen and banner
 * events and waits; the second, after the wait, updates the A/B-test data and asks for the level.
 */
#include "ui/loading/fake_loading_scene_initializer.h"

#include "foundation/events/ad_events.h"
#include "foundation/events/level_events.h"
#include "foundation/events/loading_screen_events.h"
#include "sdk/abtest/ab_test_config_user_helper.h"

namespace Core::Extras {

void VN_LoadingScreen_FakeLoadingSceneInitializer::SetBanner() {
    Core::Events::AdEvents::VN_Events_Ads_LoadAndSetBanner::Send(true);
}

void VN_LoadingScreen_FakeLoadingSceneInitializer::Execute() {
    // Copied into the lambda, whose own copy lasts from one step to the next, so each Execute
    // starts afresh.
    bool waited = false;
    StartRoutine([this, waited]() mutable {
        if (!waited) {
            waited = true;
            Core::Events::LoadingScreenEvents::
                VN_Events_LoadingScreen_InitializeLoadingScreenEvent::Send();
            SetBanner();
            return engine::Wait::Seconds(duration);
        }
        BaseProject::ABTest::VN_ABTest_ABTestConfigUserHelper::UpdateConfigData();
        Core::Events::LevelEvents::VN_Events_Level_LoadCurrentProgressionEvent::Send();
        return engine::Wait::Done();
    });
}

}  // namespace Core::Extras
