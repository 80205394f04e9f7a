// What the game reads from a record file that is damaged, not a file at all, or well formed with
// a value no play makes, and what `save check` calls it. Nothing here may hang or read a huge
// file whole.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <functional>
#include <string>

#include "app/run_binary.h"
#include "economy/coin_manager.h"
#include "economy/morvane_data.h"
#include "foundation/saves/records/coin_save_data.h"
#include "foundation/saves/records/upgradable_save_data.h"
#include "foundation/saves/save_file.h"
#include "platform/file_io.h"
#include "support/game_fixture.h"

namespace {

namespace fs = std::filesystem;
using Morvane::UpgradeType;

// Drives one test from a table: each row makes a file, then states the value the game should read
// and the status the check command should print. Coins and Count write well-formed records with
// any number, while other rows put something else at the path. CheckStatus runs the binary on the
// folder and cuts one file's status out of the listing. The check has to come before the game
// reads, because a read moves a damaged file aside.
const std::string kCoins = "Core.VN_Coinsystem_CoinSaveData.save";
std::string UpgradeFile(const std::string& type) {
    return "Game.Morvane.Upgrades.UpgradableSaveData" + type + ".save";
}

// Writes the file directly instead of going through the coin manager, so that a value such as -1
// reaches the disk as it is.
void Coins(const fs::path& file, std::int32_t amount) {
    Core::VN_Coinsystem_CoinSaveData record;
    record.coinAmount = amount;
    Core::WriteRecordFile(file, record);
}
void Count(const fs::path& file, std::int32_t count) {
    Game::Morvane::Upgrades::UpgradableSaveData record;
    record.upgradeCount = count;
    Core::WriteRecordFile(file, record);
}

class SavedValues : public test_support::GameFixture {
  protected:
    fs::path Data() const { return folder.path() / "data"; }
    // The status `save check` gives the file, as printed at the start of its line.
    std::string CheckStatus(const std::string& name) const {
        // The command lists the whole folder, so the line for the wanted file has to be searched
        // out of the output.
        auto run = testing_support::RunMorvane("save check '" + Data().string() + "'");
        std::size_t at = run.output.find(name);
        if (at == std::string::npos) {
            return "not listed: " + run.output;
        }
        // On the first line there is no newline before the name and rfind gives npos; npos + 1
        // wraps to 0, so the status is still cut from the start of the output, with length at.
        std::size_t line = run.output.rfind('\n', at);
        std::string status = run.output.substr(line + 1, at - line - 1);
        // Drops the padding after the status but keeps inner spaces: "ok       " becomes "ok", and
        // "out of range" stays whole.
        status.erase(status.find_last_not_of(' ') + 1);
        // The exit status belongs to the whole run. Each row has just one file in the folder, so a
        // failure can be put down to that file.
        return status + (run.status == 0 ? "" : " (status 1)");
    }
};

TEST_F(SavedValues, EachKindOfBadFileReadsAsItsNearestSoundValue) {
    // make and read are std::function because the rows hold lambdas of different types, some with
    // captures.
    struct Case {
        const char* what;
        std::string file;
        std::function<void(const fs::path&)> make;
        std::function<std::int32_t()> read;
        std::int32_t reads;
        const char* check;
    };
    auto money = [] { return Core::VN_Coinsystem_CoinManager::ReadCoins(); };
    // Returns a reader for one upgrade. It captures type by value, since the parameter is gone by
    // the time the reader runs, and looks the upgrade up on each call, so it finds the data
    // current after the restart.
    auto count = [](UpgradeType type) {
        return [type] { return MorvaneDataSo::GetUpgradeDataByType(type)->UpgradeCount(); };
    };
    // Numbers out of range are pulled to the nearest limit: -1 reads as 0, a merge count of 4 as
    // 3, INT_MAX as 30 for speed and 12 for quantity. What cannot be decoded reads as 0. A plain
    // open of a FIFO with no writer would block, and /dev/zero never ends, so those rows would
    // hang a careless reader.
    const Case cases[] = {
        {"money in range", kCoins, [](auto& f) { Coins(f, 5); }, money, 5, "ok"},
        {"money below zero", kCoins, [](auto& f) { Coins(f, -1); }, money, 0,
         "out of range (status 1)"},
        {"money at INT_MIN", kCoins, [](auto& f) { Coins(f, INT_MIN); }, money, 0,
         "out of range (status 1)"},
        {"merge below zero", UpgradeFile("Merge"), [](auto& f) { Count(f, -1); },
         count(UpgradeType::Merge), 0, "out of range (status 1)"},
        {"merge above its 3", UpgradeFile("Merge"), [](auto& f) { Count(f, 4); },
         count(UpgradeType::Merge), 3, "out of range (status 1)"},
        {"speed at INT_MAX", UpgradeFile("Speed"), [](auto& f) { Count(f, INT_MAX); },
         count(UpgradeType::Speed), 30, "out of range (status 1)"},
        {"quantity at INT_MAX", UpgradeFile("Quantity"), [](auto& f) { Count(f, INT_MAX); },
         count(UpgradeType::Quantity), 12, "out of range (status 1)"},
        {"not a record", kCoins,
         [](auto& f) { ASSERT_TRUE(engine::WriteFileAtomically(f, "garbage")); }, money, 0,
         "damaged (status 1)"},
        {"a FIFO", kCoins, [](auto& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0); }, money, 0,
         "damaged (status 1)"},
        {"a link to /dev/zero", kCoins, [](auto& f) { fs::create_symlink("/dev/zero", f); }, money,
         0, "damaged (status 1)"},
        {"a link to nothing", kCoins, [](auto& f) { fs::create_symlink("gone.save", f); }, money, 0,
         "damaged (status 1)"},
        {"a loop of links", kCoins,
         [](auto& f) {
             // Two links that point at each other: "name.b" leads to "name" and "name" back to
             // "name.b". The targets are bare file names, which resolve within the links' own
             // folder.
             fs::create_symlink(f.filename(), fs::path(f) += ".b");
             fs::create_symlink(fs::path(f.filename()) += ".b", f);
         },
         money, 0, "damaged (status 1)"},
        {"a folder", kCoins, [](auto& f) { fs::create_directory(f); }, money, 0,
         "damaged (status 1)"},
        {"a 9 MB file", kCoins,
         [](auto& f) { ASSERT_TRUE(engine::WriteFileAtomically(f, std::string(9u << 20, 'x'))); },
         money, 0, "damaged (status 1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the previous row's leftovers, among them a file moved aside. Links are removed
        // themselves and not followed.
        fs::remove_all(Data());
        fs::create_directories(Data());
        c.make(Data() / c.file);
        EXPECT_EQ(CheckStatus(c.file), c.check);
        // Starts the game again on the new file, so the value read is not one held since an
        // earlier row.
        Restart();
        EXPECT_EQ(c.read(), c.reads);
    }
}

}  // namespace
