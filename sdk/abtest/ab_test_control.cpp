/*
 * Answers which version of a test the player gets, above all the level funnel index. Instance
 * makes the control on demand and fills it from its resource before activating it. Until
 * UpdateConfigData marks the configuration as applied, GetABVersion hands out the authored
 * levelFunnelBeforeInit; after that the level funnel is 0. The control hears of the update through
 * the shared listener list, which it joins when enabled and leaves when disabled.
 */
#include "sdk/abtest/ab_test_control.h"

#include <string>

#include "platform/debug.h"
#include "platform/engine.h"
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

ABTestControl* ABTestControl::Instance() {
    if (IsNull()) {
        engine::Engine& game = engine::Engine::Current();
        engine::GameObject* object = game.CreateObject(SimpleName());
        // The object stays inactive while its fields are filled, so that whatever runs on
        // activation finds the authored values and not the defaults.
        object->SetActive(false);
        auto* control = object->AddComponent<ABTestControl>();
        if (game.resources().Exists(kTemplateName)) {
            ReadAsset(game.resources().Open(kTemplateName), *control);
        }
        object->SetActive(true);
    }
    // The base class is named because a plain Instance() would call this method again without end.
    return VN_Patterns_SingletonMono<ABTestControl>::Instance();
}

// Each member's current value is passed as its own fallback, so a missing key leaves that member
// unchanged.
void ReadAsset(const engine::AssetReader& reader, ABTestControl& out) {
    out.two_eyes = reader.BoolOr("two_eyes", out.two_eyes);
    out.choose_mechanic = reader.BoolOr("choose_mechanic", out.choose_mechanic);
    out.ChooseBattleIndex = reader.IntOr("ChooseBattleIndex", out.ChooseBattleIndex);
    out.gld_changes = reader.BoolOr("gld_changes", out.gld_changes);
    out.gld_changesIndex = reader.IntOr("gld_changesIndex", out.gld_changesIndex);
    out.skip_client = reader.BoolOr("skip_client", out.skip_client);
    out.levelFunnelBeforeInit = reader.IntOr("levelFunnelBeforeInit", out.levelFunnelBeforeInit);
}

int ABTestControl::GetABVersion(ABCheck check) {
    // This answer does not depend on initialisation: it is the authored index, 2 by default.
    if (check == ABCheck::ChooseMechanics) {
        return ChooseBattleIndex;
    }
    if (check != ABCheck::LevelFunnel) {
        return 0;
    }
    // With levelFunnelBeforeInit at 3, a call before the update returns 3 and also stores it in
    // LevelFunnel.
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
    // No method here clears the flag, so once it is set this control no longer hands out the
    // pre-initialisation index.
    _isInitialized = true;
}

void ABTestControl::SetUpInstance() {
    dontDestroyOnLoad = true;
    // Called for its side effect: before initialisation it stores the index in LevelFunnel, and
    // the returned value is not needed.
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
