#pragma once
// Tells every configuration user that the A/B test configuration has been (re)applied. Users
// subscribe while enabled and unsubscribe when disabled. The list belongs to the running
// engine, so a later run in the same process starts with none.

#include "platform/callback_list.h"
#include "sdk/abtest/ab_test_config_user.h"

namespace BaseProject::ABTest {

class VN_ABTest_ABTestConfigUserHelper {
  public:
    // Each subscriber's UpdateConfigData, in subscription order.
    static engine::CallbackList<>& ConfigDataUpdated();

    static void OnConfigDataSubscribeEvent(VN_ABTest_IABTestConfigUser* user);
    static void OnConfigDataUnsubscribeEvent(VN_ABTest_IABTestConfigUser* user);

    // Applies the configuration: the funnel manager reselects, then ConfigDataUpdated is raised.
    static void UpdateConfigData();
};

}  // namespace BaseProject::ABTest
