/*
 * Tests one frame of the running game against a fixed series of rules and returns the first that
 * fails, or nothing. The log comes first, as it needs no game objects; then come the rules that
 * read the coin manager, the upgrade data and the saved records, and last those that need the
 * scenes to be settled. Each stage is entered once its objects exist, so a frame in the middle of
 * loading gets fewer checks. Progressions carries the highest values seen from one call to the
 * next; the other rules look at the present frame alone.
 */
#include "app/monkey/monkey_invariants.h"

#include <limits>
#include <set>
#include <vector>

#include "content/scenes.h"
#include "cutting/morvane_game_manager.h"
#include "economy/add_manager/mv_soap_add_and_merge_manager.h"
#include "economy/coin_manager.h"
#include "economy/morvane_data.h"
#include "economy/upgrade_type.h"
#include "foundation/data_control/game_data_controller.h"
#include "foundation/progression/progression_manager.h"
#include "foundation/saves/records/coin_save_data.h"
#include "foundation/saves/records/progression_save_data.h"
#include "foundation/saves/save_utility.h"
#include "foundation/saves/user_data_controller.h"
#include "foundation/scene_management/scene_loader.h"
#include "platform/background_file_writer.h"
#include "platform/engine.h"

namespace app {

namespace {

using Morvane::UpgradeType;

constexpr UpgradeType kUpgrades[] = {UpgradeType::Speed, UpgradeType::Income, UpgradeType::Quantity,
                                     UpgradeType::Merge};

InvariantBreak Broken(const char* invariant, std::string detail) {
    return {invariant, std::move(detail)};
}

std::filesystem::path RecordPath(std::string_view fullTypeName) {
    return Core::VN_SavingSystem_SaveUtility::GetFilePath(std::string(fullTypeName));
}

// Whether the record's latest save is on disk (nothing of it still on its way).
bool Landed(std::string_view fullTypeName) {
    // The writer is asked by file path, so this must build the same path that the save was queued
    // under.
    auto& writer = engine::Engine::Current().Subsystem<engine::BackgroundFileWriter>();
    return !writer.Pending(RecordPath(fullTypeName));
}

}  // namespace

// The order matters: a later rule may lean on an earlier one, and the first break hides the rest.
// A full pass adds 7 to `_passed`, a pass while scenes load adds 5, and one without a loader or
// coin manager adds 1.
std::optional<InvariantBreak> MonkeyInvariants::Check(engine::Engine& game,
                                                      const engine::log::Capture& log) {
    for (const engine::log::Line& line : log.lines()) {
        if (line.level == engine::log::Level::Error) {
            return Broken("no error logged", line.text);
        }
    }
    ++_passed;
    // Everything below lives in the loader scene and the table; while a set of scenes is on
    // its way, the table may be half built.
    using Loader = Core::VN_SceneManagement_SceneLoader;
    if (Loader::IsNull() || Core::VN_Coinsystem_CoinManager::IsNull()) {
        return std::nullopt;
    }
    // Member pointers let the three const rules share one loop. A rule that finds nothing to
    // compare returns nullopt as well, and so counts as passed.
    for (auto check :
         {&MonkeyInvariants::Money, &MonkeyInvariants::MoneyOnDisk, &MonkeyInvariants::Upgrades}) {
        if (auto broken = (this->*check)()) {
            return broken;
        }
        ++_passed;
    }
    // Stands outside the loop because it is not const: it records what it has seen.
    if (auto broken = Progressions()) {
        return broken;
    }
    ++_passed;
    const Loader& loader = *Loader::Instance();
    // The scene list and the bars change in steps during a load, so comparing them before the
    // loader, its queue and the engine's pending scenes are all done would report breaks that are
    // mere transitions.
    if (loader.IsLoading() || loader.queuedCore() || game.scenes().HasPending()) {
        return std::nullopt;
    }
    if (auto broken = Scenes(game)) {
        return broken;
    }
    ++_passed;
    if (auto broken = Bars()) {
        return broken;
    }
    ++_passed;
    return std::nullopt;
}

std::optional<InvariantBreak> MonkeyInvariants::Money() const {
    // Held in 64 bits, wider than the upper bound of 2147483647, so that the comparison itself
    // cannot wrap.
    std::int64_t money = Core::VN_Coinsystem_CoinManager::Instance()->Balance();
    if (money < 0 || money > std::numeric_limits<std::int32_t>::max()) {
        return Broken("money in range", "the money is " + std::to_string(money));
    }
    return std::nullopt;
}

std::optional<InvariantBreak> MonkeyInvariants::MoneyOnDisk() const {
    using Record = Core::VN_Coinsystem_CoinSaveData;
    // While a write is pending the file may still hold the older amount, so the comparison waits
    // for a later frame.
    if (!Landed(Record::kFullTypeName)) {
        return std::nullopt;
    }
    // The banked total is what the record has to match, not the Balance that Money tests.
    std::int32_t banked = Core::VN_Coinsystem_CoinManager::Instance()->TotalCoins();
    std::int32_t saved = Core::VN_DataControl_UserDataController::ReadData<Record>("").coinAmount;
    if (saved != banked) {
        return Broken("money on disk", "the coin manager banks " + std::to_string(banked) +
                                           ", the record on disk says " + std::to_string(saved));
    }
    return std::nullopt;
}

std::optional<InvariantBreak> MonkeyInvariants::Upgrades() const {
    for (UpgradeType type : kUpgrades) {
        Game::Morvane::UpgradableData* data = MorvaneDataSo::GetUpgradeDataByType(type);
        // A type without data is passed over, and the others are still tested.
        if (!data) {
            continue;
        }
        std::int32_t count = data->UpgradeCount();
        if (count < 0 || count > data->maxUpgradeCount) {
            return Broken("upgrades within maxima", Morvane::NameOf(type) + " is at " +
                                                        std::to_string(count) + " of " +
                                                        std::to_string(data->maxUpgradeCount));
        }
    }
    return std::nullopt;
}

std::optional<InvariantBreak> MonkeyInvariants::Bars() const {
    using Game::Morvane::AddManager::MVSoapAddAndMergeManager;
    // The null test comes before Instance(), and a missing manager then falls into the same early
    // return as a missing table.
    auto* manager = Morvane::Morvane::MorvaneGameManager::IsNull()
                        ? nullptr
                        : Morvane::Morvane::MorvaneGameManager::Instance();
    MVSoapAddAndMergeManager* slots = manager ? manager->soapAddAndMergeManager.get() : nullptr;
    // No table in this core (a store or a VIP screen), or a bar on its way.
    if (!slots || !slots->isActiveAndEnabled() || slots->changeUnderWay() ||
        slots->soapSlots.empty()) {
        return std::nullopt;
    }
    std::int32_t quantity =
        MorvaneDataSo::GetUpgradeDataByType(UpgradeType::Quantity)->UpgradeCount();
    std::int32_t merges = MorvaneDataSo::GetUpgradeDataByType(UpgradeType::Merge)->UpgradeCount();
    int slotCount = static_cast<int>(slots->soapSlots.size());
    // The remainder keeps the number of bars between 1 and `slotCount`, all of one level. With 5
    // slots, Quantity 6 and Merge 1, (6 + 1) % 5 + 1 gives 3 bars of level 2. Upgrades has run
    // earlier in the same Check, so neither count is negative here.
    std::vector<int> expected(static_cast<std::size_t>((quantity + merges) % slotCount + 1),
                              merges + 1);
    std::vector<int> standing = slots->StandingBarLevels();
    if (standing != expected) {
        auto text = [](const std::vector<int>& levels) {
            std::string out;
            for (int level : levels) {
                out += (out.empty() ? "" : " ") + std::to_string(level);
            }
            return "[" + out + "]";
        };
        return Broken("bars match the counts",
                      "bars " + text(standing) + " stand, Quantity " + std::to_string(quantity) +
                          " and Merge " + std::to_string(merges) + " make " + text(expected));
    }
    return std::nullopt;
}

// Keeps high-water marks that start at 0, so a first value below 0 is a break too. Monkey holds
// one MonkeyInvariants across its restarts, which means that a progression lost by quitting and
// reopening shows as a fall.
std::optional<InvariantBreak> MonkeyInvariants::Progressions() {
    using Manager = Core::VN_ProgressionSystem_ProgressionManager;
    if (!Manager::IsNull()) {
        int main = Manager::Instance()->MainProgression();
        if (main < _mainProgression) {
            return Broken("progressions only rise", "the main progression went from " +
                                                        std::to_string(_mainProgression) + " to " +
                                                        std::to_string(main));
        }
        _mainProgression = main;
    }
    using Record = Core::VN_ProgressionSystem_CoreProgressionsSaveData;
    Record cores = Core::VN_DataControl_UserDataController::ReadData<Record>("");
    for (const auto& [core, value] : cores.coreProgressions) {
        // A core met for the first time gets an entry of 0 here, and the reference lets the new
        // value be stored without a second lookup.
        int& seen = _coreProgressions[core];
        if (value < seen) {
            return Broken("progressions only rise", "core " + core + " went from " +
                                                        std::to_string(seen) + " to " +
                                                        std::to_string(value));
        }
        seen = value;
    }
    return std::nullopt;
}

std::optional<InvariantBreak> MonkeyInvariants::Scenes(engine::Engine& game) const {
    const auto& bundle = Core::VN_SceneManagement_SceneLoader::Instance()->ActiveSceneBundle();
    // Multisets ignore the order of loading but keep duplicates, so a scene loaded twice differs
    // from the same scene loaded once.
    std::multiset<std::string> loaded;
    for (int i = 0; i < game.scenes().sceneCount(); ++i) {
        loaded.insert(game.scenes().GetSceneAt(i)->name());
    }
    // The first scene is added by hand because the bundle lists what the loader brought in, while
    // the scene that holds the loader stays loaded beside it.
    std::multiset<std::string> expected{content::kFirstScene};
    for (const auto& item : bundle.sceneItems) {
        expected.insert(item.sceneSerializationData.Name());
    }
    if (loaded != expected) {
        std::string have, want;
        for (const auto& name : loaded) {
            have += " " + name;
        }
        for (const auto& name : expected) {
            want += " " + name;
        }
        return Broken("one set of scenes",
                      "loaded:" + have + "; the loader's set and itself:" + want);
    }
    return std::nullopt;
}

}  // namespace app
