// A purchase changes two records, the money and the upgrade's level. A process killed at any
// step of writing them leaves, at the next start, the state before the purchase or after it,
// never the money spent without the level.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "content/hud/cutting_hud.h"
#include "economy/coin_manager.h"
#include "economy/morvane_data.h"
#include "economy/upgrade_button.h"
#include "foundation/saves/main_user_data_saver.h"
#include "foundation/saves/save_folder_report.h"
#include "foundation/saves/save_utility.h"
#include "platform/engine.h"
#include "platform/file_commit.h"
#include "platform/file_faults.h"
#include "support/engine_on_folder.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using engine::FileStep;
using Morvane::UpgradeType;

constexpr std::int32_t kMoney = 100000;

struct Saved {
    std::int32_t money;
    std::int32_t speed;
};

Saved ReadBack(const fs::path& dataDir) {
    auto game = test_support::StartEngineOn(dataDir);
    return {Core::VN_Coinsystem_CoinManager::ReadCoins(),
            MorvaneDataSo::GetUpgradeDataByType(UpgradeType::Speed)->UpgradeCount()};
}

// In a child process (its own engine and writer thread): the player has the money on disk,
// buys a speed upgrade through its button, and the process dies at the `nth` grouped `step`.
void BuyAndDieAt(const fs::path& dataDir, FileStep step, int nth) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto game = test_support::StartEngineOn(dataDir);
        content::CuttingHud hud = content::BuildCuttingHud(*game);
        game->Step(1.0f / 60);
        Core::VN_Coinsystem_CoinManager::Instance()->AddCoins(kMoney, true);
        Core::VN_SavingSystem_SaveUtility::FlushWrites();
        engine::SetFileFaultHook([=, seen = 0](FileStep at, const fs::path&, bool grouped) mutable {
            if (grouped && at == step && ++seen == nth) {
                ::_exit(9);
            }
            return 0;
        });
        bool bought =
            hud.Button(UpgradeType::Speed)->TryPurchase() == Morvane::PurchaseOutcome::Bought;
        Core::VN_SavingSystem_SaveUtility::FlushWrites();
        ::_exit(bought ? 0 : 3);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_NE(WEXITSTATUS(status), 3) << "the purchase was refused";
}

TEST(PurchaseCrash, AKillBetweenItsFilesLeavesTheOldOrTheNewStateNeverHalf) {
    std::int32_t price = 0;
    {
        test_support::TempFolder scratch;
        auto game = test_support::StartEngineOn(scratch.path());
        price = MorvaneDataSo::GetUpgradeDataByType(UpgradeType::Speed)->IntUpgradeCost();
    }
    const Saved before{kMoney, 0};
    const Saved after{kMoney - price, 1};
    struct Case {
        FileStep step;
        int nth;
        bool bought;
    };
    // Two temporary files, then the journal (opened third); then the two renames. There is no
    // third rename: that run finishes the purchase.
    const Case cases[] = {{FileStep::Sync, 1, false},      {FileStep::Open, 3, false},
                          {FileStep::Rename, 1, true},     {FileStep::Rename, 2, true},
                          {FileStep::SyncFolder, 2, true}, {FileStep::Rename, 3, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::NameOf(c.step)) + " #" + std::to_string(c.nth));
        test_support::TempFolder folder;
        BuyAndDieAt(folder.path(), c.step, c.nth);
        Saved left = ReadBack(folder.path());
        Saved expected = c.bought ? after : before;
        EXPECT_EQ(left.money, expected.money);
        EXPECT_EQ(left.speed, expected.speed);
        for (const Core::SaveFileReport& report : Core::InspectSaveFolder(folder.path() / "data")) {
            EXPECT_NE(report.status, Core::SaveFileReport::Status::Damaged) << report.error;
        }
        EXPECT_FALSE(fs::exists(folder.path() / "data" / engine::kCommitJournalName));
    }
}

}  // namespace
