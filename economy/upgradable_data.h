#pragma once
// One upgrade the player buys: how often it has been bought, what the next purchase costs,
// when it is maxed, and whom to tell after a purchase. The count is the only persisted state;
// every cost and effect is evaluated from it when read.
#include <cstdint>
#include <optional>
#include <string>

#include "economy/upgrade_type.h"
#include "economy/vn_ease.h"
#include "foundation/saves/records/upgradable_save_data.h"
#include "platform/callback_list.h"
#include "platform/resources.h"

namespace Game::Morvane {

class UpgradableData {
  public:
    virtual ~UpgradableData() = default;

    engine::CallbackList<> OnUpgrade;
    ::Morvane::UpgradeType UpgradeType = ::Morvane::UpgradeType::Speed;
    std::int32_t maxUpgradeCount = 1;
    std::optional<Upgrades::UpgradableSaveData> saveData;
    VN_Ease upgradeCostIncrease;

    // Reads the count saved under the upgrade's name (0 when nothing is saved).
    void Load();
    // Writes the count under the upgrade's name.
    void Save();

    std::int32_t UpgradeCount();
    void SetUpgradeCount(std::int32_t count);
    std::int32_t UpgradeLevel() { return UpgradeCount(); }
    float UpgradeCost();
    std::int32_t IntUpgradeCost();
    float UpgradePercent();
    bool UpgradeMaxed();
    // "MAX", "$999" or "$1.5K".
    std::string UpgradeCostText();
    std::string UpgradePercentSuffix() const { return "/" + std::to_string(maxUpgradeCount); }

    void CheckLevelBound();
    // A purchase: the money has already been taken by the caller.
    void Upgrade();
    virtual void Reset();

  protected:
    UpgradableData() = default;
};

class SpeedData : public UpgradableData {
  public:
    float knifeBaseSpeed = 1;
    float speedIncreaseAmount = 0;
    VN_Ease speedExtraIncreaseAmount;
    // The factor on the knife loop's time scale.
    float ActiveSpeed();
};

class IncomeUpgradeData : public UpgradableData {
  public:
    float baseIncome = 1;
    float incomeIncreaseAmount = 0;
    VN_Ease incomeExtraIncreaseAmount;
    // The factor on every piece's price.
    float ActiveIncome();
};

class AddData : public UpgradableData {};
class MergeData : public UpgradableData {};

// Readers of the authored fields (the save record is not authored).
void ReadAsset(const engine::AssetReader& reader, SpeedData& out);
void ReadAsset(const engine::AssetReader& reader, IncomeUpgradeData& out);
void ReadAsset(const engine::AssetReader& reader, AddData& out);
void ReadAsset(const engine::AssetReader& reader, MergeData& out);

}  // namespace Game::Morvane
