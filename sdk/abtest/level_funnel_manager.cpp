/*
 * Makes the funnel manager from its template, keeps it on the funnel the A/B test control picks
 * and hands that funnel to callers. GetCurrentLevelFunnel goes through Instance and
 * InstantiateIfNull, so the first request reads the funnels and creates the object. The index is
 * chosen in UpdateConfigData, at set-up and again on a configuration update, while the lookup only
 * reads it.
 */
#include "sdk/abtest/level_funnel_manager.h"

#include <stdexcept>
#include <string>

#include "platform/debug.h"
#include "platform/engine.h"
#include "sdk/abtest/ab_test_config_user_helper.h"
#include "sdk/abtest/ab_test_control.h"

namespace BaseProject::ABTest {

const VN_ABTest_LevelFunnelData& VN_ABTest_LevelFunnelManager::CurrentLevelFunnelData() const {
    if (levelFunnelsData.empty()) {
        throw std::runtime_error("ABTEST: [LevelFunnelManager] no level funnel is authored");
    }
    int count = static_cast<int>(levelFunnelsData.size());
    // With two funnels, indexes 0 and 1 pass, while -1 and 2 fall through to funnel 0.
    if (selectedLevelFunnelIndex >= 0 && selectedLevelFunnelIndex < count) {
        return *levelFunnelsData[static_cast<std::size_t>(selectedLevelFunnelIndex)];
    }
    if (!_badIndexReported) {
        // The flag is mutable so that this const lookup, which may be called often, can remember
        // that it has logged.
        _badIndexReported = true;
        Debug::LogError("ABTEST: [LevelFunnelManager] selected funnel " +
                        std::to_string(selectedLevelFunnelIndex) + " is outside the " +
                        std::to_string(count) + " authored; funnel 0 is used");
    }
    return *levelFunnelsData.front();
}

const VN_ABTest_LevelFunnelData& VN_ABTest_LevelFunnelManager::GetCurrentLevelFunnel() {
    return Instance()->CurrentLevelFunnelData();
}

VN_ABTest_LevelFunnelManager* VN_ABTest_LevelFunnelManager::Instance() {
    InstantiateIfNull();
    return VN_Patterns_SingletonMono<VN_ABTest_LevelFunnelManager>::Instance();
}

void VN_ABTest_LevelFunnelManager::UpdateConfigData() {
    selectedLevelFunnelIndex =
        ABTestControl::Instance()->GetABVersion(ABTestControl::ABCheck::LevelFunnel);
    // A new selection may be wrong in its own way, so it gets its own error message.
    _badIndexReported = false;
}

void VN_ABTest_LevelFunnelManager::InstantiateIfNull() {
    if (!IsNull()) {
        return;
    }
    engine::Engine& game = engine::Engine::Current();
    // Read before anything is made, so a bad template leaves no half-built manager behind.
    auto funnels = ReadLevelFunnels(game.resources().Open(kTemplateName), game.resources());
    engine::GameObject* object = game.CreateObject(kTemplateName);
    // Activation waits until the funnels are in place, so the manager does not start up with an
    // empty list.
    object->SetActive(false);
    auto* manager = object->AddComponent<VN_ABTest_LevelFunnelManager>();
    manager->levelFunnelsData = std::move(funnels);
    object->SetActive(true);
}

void VN_ABTest_LevelFunnelManager::SetUpInstance() {
    dontDestroyOnLoad = true;
    // Asking the control here also creates it if there is none, and sets the index before a lookup
    // has to use it.
    UpdateConfigData();
}

void VN_ABTest_LevelFunnelManager::OnEnable() {
    VN_ABTest_ABTestConfigUserHelper::OnConfigDataSubscribeEvent(this);
}

void VN_ABTest_LevelFunnelManager::OnDisable() {
    VN_ABTest_ABTestConfigUserHelper::OnConfigDataUnsubscribeEvent(this);
}

std::vector<std::shared_ptr<const VN_ABTest_LevelFunnelData>> ReadLevelFunnels(
    const engine::AssetReader& reader, engine::Resources& resources) {
    std::vector<std::shared_ptr<const VN_ABTest_LevelFunnelData>> funnels;
    // The order of the list is kept because the selected index counts positions in it: for two
    // entries, index 1 is the second.
    for (const engine::AssetReader& item : reader.Array("levelFunnelsData")) {
        auto funnel = std::make_shared<VN_ABTest_LevelFunnelData>();
        ReadAsset(item.json().is_string() ? resources.Open(item.AsString()) : item, *funnel);
        funnels.push_back(std::move(funnel));
    }
    // Failing here stops InstantiateIfNull before it creates the object, so a manager made from
    // the template starts with at least one funnel.
    if (funnels.empty()) {
        reader.Fail("levelFunnelsData", "at least one level funnel is needed");
    }
    return funnels;
}

}  // namespace BaseProject::ABTest
