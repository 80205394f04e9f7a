#include "sdk/abtest/ab_test_control.h"

#include <string>

#include "platform/debug.h"
#include "sdk/abtest/ab_test_config_user_helper.h"

namespace BaseProject::ABTest {

std::string_view ABTestControl::CheckName(ABCheck check) {
    switch (check) {
        case ABCheck::TwoEyes:
            return "TwoEyes";
        case ABCheck::BattleRV:
            return "BattleRV";
        case ABCheck::SkipLevel:
            return "SkipLevel";
        case ABCheck::LevelFunnel:
            return "LevelFunnel";
        case ABCheck::ChooseMechanics:
            return "ChooseMechanics";
        case ABCheck::Gld_changes:
            return "Gld_changes";
    }
    return "";
}

int ABTestControl::GetABVersion(ABCheck check) {
    if (check == ABCheck::ChooseMechanics) {
        return ChooseBattleIndex;
    }
    if (check != ABCheck::LevelFunnel) {
        return 0;
    }
    if (!_isInitialized) {
        LevelFunnel = levelFunnelBeforeInit;
        return LevelFunnel;
    }
    if (IsThisPartOfTheTest(ABCheck::ChooseMechanics)) {
        DebugHelper::Log("blue", "ChooseMechanics Level funnal are loading");
        LevelFunnel = ChooseBattleIndex;
        return LevelFunnel;
    }
    if (IsThisPartOfTheTest(ABCheck::Gld_changes)) {
        DebugHelper::Log("blue", "Gld_changes Level funnal are loading");
        LevelFunnel = gld_changesIndex;
        return LevelFunnel;
    }
    DebugHelper::Log("blue", "control Level funnal are loading");
    return 0;
}

bool ABTestControl::IsThisPartOfTheTest(ABCheck check) const {
    if (check != ABCheck::LevelFunnel) {
        return false;
    }
    DebugHelper::Log("yellow", std::string(CheckName(check)) + " are loading");
    return true;
}

void ABTestControl::UpdateConfigData() {
    _isInitialized = true;
}

void ABTestControl::SetUpInstance() {
    dontDestroyOnLoad = true;
    GetABVersion(ABCheck::LevelFunnel);
}

void ABTestControl::SubscribeEvents() {
    VN_ABTest_ABTestConfigUserHelper::OnConfigDataSubscribeEvent(this);
}

void ABTestControl::UnsubscribeEvents() {
    VN_ABTest_ABTestConfigUserHelper::OnConfigDataUnsubscribeEvent(this);
}

void ABTestControl::OnEnable() {
    SubscribeEvents();
}

void ABTestControl::OnDisable() {
    UnsubscribeEvents();
}

}  // namespace BaseProject::ABTest
