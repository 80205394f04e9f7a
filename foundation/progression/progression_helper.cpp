/*
 * Answers progression questions for two fixed cores by asking the progression manager, and keeps
 * one number of its own: the VIP progression noted at level start. That number sits in an engine
 * subsystem and is 0 until it is set.
 */
#include "foundation/progression/progression_helper.h"

#include "foundation/progression/core_names.h"
#include "foundation/progression/progression_manager.h"
#include "levelflow/vip/vip_level_data_provider.h"
#include "platform/engine.h"

namespace BaseProject::ProgressionSystem {

namespace {

struct VipLevelStart {
    explicit VipLevelStart(engine::Engine&) {}
    int progression = 0;
};

VipLevelStart& Start() {
    return engine::Engine::Current().Subsystem<VipLevelStart>();
}

}  // namespace

int VN_ProgressionSystem_ProgressionHelper::VipCoreProgressionOnLevelStart() {
    return Start().progression;
}

void VN_ProgressionSystem_ProgressionHelper::set_VipCoreProgressionOnLevelStart(int value) {
    Start().progression = value;
}

int VN_ProgressionSystem_ProgressionHelper::GameCoreProgression() {
    return ::Core::VN_ProgressionSystem_ProgressionManager::GetProgressionForCore(
        ::Core::CoreNames::kCore1, 0);
}

int VN_ProgressionSystem_ProgressionHelper::VipCoreProgression() {
    return ::Core::VN_ProgressionSystem_ProgressionManager::GetProgressionForCore(
        ::Core::CoreNames::kVipCore, 0);
}

void VN_ProgressionSystem_ProgressionHelper::SetVipCoreProgression() {
    // Takes a copy. If 4 is noted here and the saved VIP progression then rises to 5,
    // CurrentCoreProgression still answers 4 while the VIP level is playing, until this runs
    // again.
    set_VipCoreProgressionOnLevelStart(VipCoreProgression());
}

int VN_ProgressionSystem_ProgressionHelper::CurrentCoreProgression() {
    if (VipLevels::VN_VipLevels_VipLevelDataProvider::IsVipLevelPlaying()) {
        return VipCoreProgressionOnLevelStart();
    }
    return GameCoreProgression();
}

}  // namespace BaseProject::ProgressionSystem
