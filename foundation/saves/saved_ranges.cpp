/*
 * Holds saved numbers against inclusive ranges in two ways. ClampSaved corrects a single value and
 * logs the change, while OutOfRange leaves the record alone and returns one line of text for each
 * value that does not fit.
 */
#include "foundation/saves/saved_ranges.h"

#include <algorithm>

#include "foundation/saves/records/coin_save_data.h"
#include "foundation/saves/records/pending_reward_save_data.h"
#include "foundation/saves/records/upgradable_save_data.h"
#include "platform/log.h"

namespace Core {

namespace {

std::string RangeText(SavedRange range) {
    return std::to_string(range.min) + ".." + std::to_string(range.max);
}

void Check(std::vector<std::string>& out, std::string_view field, std::int32_t value,
           SavedRange range) {
    // Both ends belong to the range: with 0..3, a value of 3 passes and 4 is reported.
    if (value < range.min || value > range.max) {
        out.push_back(std::string(field) + " " + std::to_string(value) + " is outside " +
                      RangeText(range));
    }
}

}  // namespace

std::int32_t ClampSaved(std::int32_t value, SavedRange range, std::string_view what) {
    // For kMoneyRange a saved -5 becomes 0 with a warning, and 120 passes through silently.
    // std::clamp requires min to be no greater than max.
    std::int32_t clamped = std::clamp(value, range.min, range.max);
    if (clamped != value) {
        engine::log::Warning("SAVES: [" + std::string(what) + "] " + std::to_string(value) +
                             " is outside " + RangeText(range) + "; read as " +
                             std::to_string(clamped));
    }
    return clamped;
}

std::vector<std::string> OutOfRange(const VN_SavingSystem_SaveData& record,
                                    std::string_view extraId, const SaveLimits& limits) {
    std::vector<std::string> out;
    // The run-time class of the record picks the check; a record of none of these classes gives an
    // empty list.
    if (auto* coins = dynamic_cast<const VN_Coinsystem_CoinSaveData*>(&record)) {
        Check(out, "coinAmount", coins->coinAmount, kMoneyRange);
    }
    if (auto* reward = dynamic_cast<const VN_Coinsystem_PendingRewardSaveData*>(&record)) {
        Check(out, "coinAmount", reward->coinAmount, kMoneyRange);
    }
    if (auto* upgrade = dynamic_cast<const Game::Morvane::Upgrades::UpgradableSaveData*>(&record)) {
        auto max = limits.upgradeCountMax.find(extraId);
        // An upgrade whose extra id has no entry in the limits is not checked, so default limits
        // report no upgrade at all.
        if (max != limits.upgradeCountMax.end()) {
            Check(out, "upgradeCount", upgrade->upgradeCount, SavedRange{0, max->second});
        }
    }
    return out;
}

}  // namespace Core
