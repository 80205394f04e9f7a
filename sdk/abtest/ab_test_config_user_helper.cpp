/*
 * Keeps the listener list as an engine subsystem and passes each configuration update on to it.
 * Subscribing and unsubscribing must use the same user pointer, since pointer and method together
 * identify the listener.
 */
#include "sdk/abtest/ab_test_config_user_helper.h"

#include "platform/engine.h"
#include "sdk/abtest/level_funnel_manager.h"

namespace BaseProject::ABTest {

namespace {

struct ConfigUsers {
    explicit ConfigUsers(engine::Engine&) {}
    engine::CallbackList<> list;
};

}  // namespace

engine::CallbackList<>& VN_ABTest_ABTestConfigUserHelper::ConfigDataUpdated() {
    return engine::Engine::Current().Subsystem<ConfigUsers>().list;
}

void VN_ABTest_ABTestConfigUserHelper::OnConfigDataSubscribeEvent(
    VN_ABTest_IABTestConfigUser* user) {
    ConfigDataUpdated().AddListener(user, &VN_ABTest_IABTestConfigUser::UpdateConfigData);
}

void VN_ABTest_ABTestConfigUserHelper::OnConfigDataUnsubscribeEvent(
    VN_ABTest_IABTestConfigUser* user) {
    ConfigDataUpdated().RemoveListener(user, &VN_ABTest_IABTestConfigUser::UpdateConfigData);
}

void VN_ABTest_ABTestConfigUserHelper::UpdateConfigData() {
    // The control sets its initialised flag only when Invoke reaches it, so on a first update this
    // call still selects by levelFunnelBeforeInit. The manager is also a listener while enabled,
    // and selects again during Invoke.
    VN_ABTest_LevelFunnelManager::Instance()->UpdateConfigData();
    ConfigDataUpdated().Invoke();
}

}  // namespace BaseProject::ABTest
