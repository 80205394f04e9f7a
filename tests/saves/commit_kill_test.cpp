// A store purchase changes the money and the store's item levels; a won level its progression
// in two records and the mission that ended. Played through the game's own buttons in a child
// process that dies between the renames of the commit holding them, the folder reads, after the
// start-up recovery, as that commit left it whole: the money and the item, or the two
// progressions, never disagree.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/crash_trial_hook.h"
#include "app/simulation/simulation.h"
#include "economy/coin_manager.h"
#include "foundation/progression/progression_manager.h"
#include "foundation/saves/main_user_data_saver.h"
#include "foundation/saves/records/progression_save_data.h"
#include "foundation/saves/records/store_save_data.h"
#include "foundation/saves/save_folder_report.h"
#include "foundation/saves/save_utility.h"
#include "foundation/saves/user_data_controller.h"
#include "platform/background_file_writer.h"
#include "platform/engine.h"
#include "platform/file_commit.h"
#include "platform/file_faults.h"
#include "support/engine_on_folder.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using Core::VN_DataControl_UserDataController;

constexpr std::int32_t kSeedMoney = 1000;
constexpr int kExitKilled = 9;
// The first store purchase comes near 10 s into the game, the first win near 50 s.
constexpr int kMostSeconds = 180;
constexpr int kExitNeverReached = 3;

// What a save folder holds of the money and of what it paid for.
struct Held {
    std::int32_t money = 0;
    int storeItems = 0;  // bought on all the store's lines
    int mainProgression = 0;
    int core1Progression = 0;
    bool operator==(const Held&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Held& held) {
    return out << "money " << held.money << ", store items " << held.storeItems
               << ", main progression " << held.mainProgression << ", Core1 "
               << held.core1Progression;
}

Held ReadHeld(const fs::path& dataDir) {
    auto game = test_support::StartEngineOn(dataDir);
    Held held;
    held.money = Core::VN_Coinsystem_CoinManager::ReadCoins();
    for (const auto& [line, level] :
         VN_DataControl_UserDataController::ReadData<
             BaseProject::StoreSystem::VN_StoreSystem_UpgradeSaveData>("")
             .upgradeLevels) {
        held.storeItems += level + 1;  // a line's level counts from 0
    }
    held.mainProgression = VN_DataControl_UserDataController::ReadData<
                               Core::VN_ProgressionSystem_MainProgressionSaveData>("")
                               .mainProgression;
    held.core1Progression =
        Core::VN_ProgressionSystem_ProgressionManager::GetProgressionForCore("Core1", 0);
    return held;
}

void SeedMoney(const fs::path& dataDir, std::int32_t amount) {
    auto game = test_support::StartEngineOn(dataDir);
    Core::VN_Coinsystem_CoinManager::Instance()->AddCoins(amount, true);
    Core::VN_SavingSystem_SaveUtility::FlushWrites();
}

// The save folder `data` as it stands before a commit's renames (into before/data) and as its
// journal will leave it (into after/data).
void KeepBothSides(const fs::path& data, const fs::path& before, const fs::path& after) {
    for (const fs::path& side : {before, after}) {
        fs::create_directories(side / "data");
        for (const auto& entry : fs::directory_iterator(data)) {
            if (entry.is_regular_file() && entry.path().extension() != ".tmp" &&
                entry.path().filename() != engine::kCommitJournalName) {
                fs::copy_file(entry.path(), side / "data" / entry.path().filename());
            }
        }
    }
    for (const std::string& name : engine::JournalFileNames(data)) {
        fs::copy_file(data / (name + ".tmp"), after / "data" / name,
                      fs::copy_options::overwrite_existing);
    }
}

struct Action {
    const char* name;
    app::SimulationOptions options;
    std::string record;  // the file of the record the commit to stop in holds
};

app::SimulationOptions Play(float tapsPerSecond) {
    app::SimulationOptions options;
    options.seconds = kMostSeconds;
    options.tapsPerSecond = tapsPerSecond;
    return options;
}

// Without taps nothing is earned: the money moves only by what is bought.
Action StorePurchase() {
    Action action{"store purchase", Play(0),
                  "BaseProject.StoreSystem.VN_StoreSystem_UpgradeSaveData.save"};
    action.options.store = app::StorePolicy::Greedy;
    return action;
}

// The first level, played to its win with the cheapest upgrades bought on the way.
Action LevelWon() {
    Action action{"level won", Play(8), "Core.VN_ProgressionSystem_MainProgressionSaveData.save"};
    action.options.buy = app::BuyPolicy::Greedy;
    return action;
}

// In a child process: plays on `root`/play and dies just before rename `rename` of those of the
// commits that hold the action's record, the two sides of its commit kept in `root`/before and
// `root`/after.
// Each hand-over is committed on its own, so a commit is what the game handed over as one.
std::string PlayAndDieInside(const fs::path& root, const Action& action, int rename) {
    pid_t child = fork();
    if (child < 0) {
        return "no child process";
    }
    if (child == 0) {
        const fs::path data = root / "play" / "data";
        engine::FileFaultHook kill =
            app::KillAtGroupRename({rename, action.record}, [] { ::_exit(kExitKilled); });
        engine::SetFileFaultHook(
            [&, kill](engine::FileStep step, const fs::path& path, bool grouped) mutable {
                if (grouped && step == engine::FileStep::Rename && path.parent_path() == data) {
                    // Its first rename: the commit that rename `rename` will fall in, if it holds
                    // the record, stands whole on disk.
                    std::vector<std::string> names = engine::JournalFileNames(data);
                    if (!names.empty() && names.front() == path.filename() &&
                        std::find(names.begin(), names.end(), action.record) != names.end()) {
                        fs::remove_all(root / "before");
                        fs::remove_all(root / "after");
                        KeepBothSides(data, root / "before", root / "after");
                    }
                }
                return kill(step, path, grouped);
            });
        app::SimulationOptions options = action.options;
        options.dataDir = root / "play";
        app::Simulation simulation(options);
        simulation.Start();
        engine::BackgroundFileWriter::SetCommitEachHandOver(true);
        for (int frame = 0; frame < kMostSeconds * 60; ++frame) {
            simulation.Advance(1);
        }
        ::_exit(kExitNeverReached);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status)) {
        return "the child died otherwise";
    }
    switch (WEXITSTATUS(status)) {
        case kExitKilled:
            return {};
        case kExitNeverReached:
            return "the commit never came";
        default:
            return "the child ended with " + std::to_string(WEXITSTATUS(status));
    }
}

TEST(CommitKill, BetweenTheRenamesOfAPurchaseOrAWinTheMoneyAndWhatItBoughtAgree) {
    struct Case {
        Action action;
        int rename;
    };
    // A store purchase commits the money and the store's levels; a win the mission and the two
    // progression records. Before the first rename, and between renames.
    const Case cases[] = {
        {StorePurchase(), 1},
        {StorePurchase(), 2},
        {LevelWon(), 2},
        {LevelWon(), 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.action.name) + ", killed before rename " +
                     std::to_string(c.rename));
        test_support::TempFolder folder;
        SeedMoney(folder.path() / "play", kSeedMoney);
        if (std::string wrong = PlayAndDieInside(folder.path(), c.action, c.rename);
            !wrong.empty()) {
            ADD_FAILURE() << wrong;
            continue;
        }
        const Held before = ReadHeld(folder.path() / "before");
        const Held after = ReadHeld(folder.path() / "after");
        // Both halves of the action travel in the commit.
        if (c.action.options.store == app::StorePolicy::Greedy) {
            EXPECT_EQ(after.storeItems, before.storeItems + 1);
            EXPECT_LT(after.money, before.money) << "the item came without its price";
        } else {
            EXPECT_EQ(after.mainProgression, before.mainProgression + 1);
            EXPECT_EQ(after.core1Progression, before.core1Progression + 1);
        }
        EXPECT_EQ(ReadHeld(folder.path() / "play"), after) << "the commit was not finished whole";
        const fs::path data = folder.path() / "play" / "data";
        EXPECT_FALSE(fs::exists(data / engine::kCommitJournalName));
        for (const Core::SaveFileReport& report : Core::InspectSaveFolder(data)) {
            using Status = Core::SaveFileReport::Status;
            EXPECT_TRUE(report.status == Status::Ok || report.status == Status::Missing)
                << report.path << ": " << report.error;
        }
    }
}

}  // namespace
