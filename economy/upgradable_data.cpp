/*
 * Keeps each upgrade's purchase count and works out price, progress and effect from it on demand.
 * UpgradeCount loads the save record on first use and the calculations read through it, while
 * Upgrade and Reset write through SetUpgradeCount, which saves at once, before the OnUpgrade
 * listeners are called. ReadAsset has to come first, because it sets the type that names the
 * record and the maximum that bounds it.
 */
#include "economy/upgradable_data.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "economy/money_text.h"
#include "foundation/saves/saved_ranges.h"
#include "foundation/saves/user_data_controller.h"

namespace Game::Morvane {

namespace {

// Truncation toward zero into a 32-bit integer, saturating instead of overflowing.
std::int32_t TruncateToInt(float value) {
    // Clamping lets NaN through, since its comparisons are all false, and casting NaN to an
    // integer is undefined.
    if (std::isnan(value)) {
        return 0;
    }
    // Floats just below 2^31 lie 128 apart, so 2^31 - 1 would round up to 2^31 and no longer fit
    // the cast. A price of 3e9 comes out as 2147483520, and 12.9 as 12.
    constexpr float kMax = 2147483520.0f;  // the largest float below 2^31
    return static_cast<std::int32_t>(std::clamp(value, -kMax, kMax));
}

}  // namespace

void UpgradableData::Load() {
    // The type's name is the key of the record, so Save must use the same one and no two upgrades
    // may share a type.
    std::string extraId = ::Morvane::NameOf(UpgradeType);
    saveData =
        Core::VN_DataControl_UserDataController::ReadData<Upgrades::UpgradableSaveData>(extraId);
    // A count beyond the curve would price, build and merge without end.
    saveData->upgradeCount = Core::ClampSaved(
        saveData->upgradeCount, Core::SavedRange{0, maxUpgradeCount},
        std::string(Upgrades::UpgradableSaveData::kFullTypeName) + extraId + ".upgradeCount");
}

void UpgradableData::Save() {
    if (!saveData) {
        saveData.emplace();
    }
    Core::VN_DataControl_UserDataController::SaveData(*saveData, ::Morvane::NameOf(UpgradeType));
}

std::int32_t UpgradableData::UpgradeCount() {
    if (!saveData) {
        Load();
    }
    return saveData->upgradeCount;
}

// Stores the count as given, without checking bounds or telling listeners; callers that need
// either do it themselves.
void UpgradableData::SetUpgradeCount(std::int32_t count) {
    if (!saveData) {
        saveData.emplace();
    }
    saveData->upgradeCount = count;
    Save();
}

float UpgradableData::UpgradeCost() {
    return upgradeCostIncrease.ApplyValue(static_cast<float>(UpgradeCount()));
}

std::int32_t UpgradableData::IntUpgradeCost() {
    return TruncateToInt(UpgradeCost());
}

float UpgradableData::UpgradePercent() {
    // The maximum is at least 1, so this never divides by zero; 3 of 12 gives 25.
    return static_cast<float>(UpgradeCount()) / static_cast<float>(maxUpgradeCount) * 100.0f;
}

bool UpgradableData::UpgradeMaxed() {
    // The margin absorbs float rounding and relies on a maximum well below 10000, where one
    // purchase is worth more than 0.01 percent. With a maximum of 50, 49 gives 98 and is not
    // maxed.
    return UpgradePercent() > 99.99f;
}

std::string UpgradableData::UpgradeCostText() {
    if (UpgradeMaxed()) {
        return "MAX";
    }
    return Core::Money::PlainText(IntUpgradeCost());
}

void UpgradableData::CheckLevelBound() {
    SetUpgradeCount(std::min(UpgradeCount(), maxUpgradeCount));
}

void UpgradableData::Upgrade() {
    std::int32_t count = UpgradeCount();
    // A count already at the top of the range stays there instead of wrapping.
    SetUpgradeCount(count == std::numeric_limits<std::int32_t>::max() ? count : count + 1);
    // Bounded before the listeners run, so they do not see a count past the maximum: at 50 of 50
    // the count goes to 51 and back to 50 first.
    CheckLevelBound();
    OnUpgrade.Invoke();
    Save();
}

void UpgradableData::Reset() {
    SetUpgradeCount(0);
    OnUpgrade.Invoke();
}

float SpeedData::ActiveSpeed() {
    float count = static_cast<float>(UpgradeCount());
    return knifeBaseSpeed + speedIncreaseAmount * count +
           speedExtraIncreaseAmount.ApplyValue(count);
}

float IncomeUpgradeData::ActiveIncome() {
    float count = static_cast<float>(UpgradeCount());
    // Only the curve's part loses its fraction. With base 1, a step of 0.5, a count of 4 and a
    // curve value of 2.9, the result is 1 + 2 + 2 = 5.
    float extra = std::trunc(incomeExtraIncreaseAmount.ApplyValue(count));
    return baseIncome + incomeIncreaseAmount * count + extra;
}

namespace {

void ReadCommon(const engine::AssetReader& reader, UpgradableData& out,
                ::Morvane::UpgradeType type) {
    // The type comes from the calling overload, not from the asset, so authored data cannot point
    // an upgrade at another one's save record.
    out.UpgradeType = type;
    out.maxUpgradeCount = reader.Int("maxUpgradeCount");
    // UpgradePercent divides by this value.
    if (out.maxUpgradeCount <= 0) {
        reader.Fail("maxUpgradeCount", "must be at least 1");
    }
    out.upgradeCostIncrease = reader.Read<VN_Ease>("upgradeCostIncrease");
}

}  // namespace

void ReadAsset(const engine::AssetReader& reader, SpeedData& out) {
    ReadCommon(reader, out, ::Morvane::UpgradeType::Speed);
    out.knifeBaseSpeed = reader.Float("knifeBaseSpeed");
    out.speedIncreaseAmount = reader.Float("speedIncreaseAmount");
    out.speedExtraIncreaseAmount = reader.Read<VN_Ease>("speedExtraIncreaseAmount");
}

void ReadAsset(const engine::AssetReader& reader, IncomeUpgradeData& out) {
    ReadCommon(reader, out, ::Morvane::UpgradeType::Income);
    out.baseIncome = reader.Float("baseIncome");
    out.incomeIncreaseAmount = reader.Float("incomeIncreaseAmount");
    out.incomeExtraIncreaseAmount = reader.Read<VN_Ease>("incomeExtraIncreaseAmount");
}

void ReadAsset(const engine::AssetReader& reader, AddData& out) {
    ReadCommon(reader, out, ::Morvane::UpgradeType::Quantity);
}

void ReadAsset(const engine::AssetReader& reader, MergeData& out) {
    ReadCommon(reader, out, ::Morvane::UpgradeType::Merge);
}

}  // namespace Game::Morvane
