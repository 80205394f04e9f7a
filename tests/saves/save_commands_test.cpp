// `morvane save dump` and `morvane save check` run as the player or a developer would.

#include <gtest/gtest.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "app/run_binary.h"
#include "foundation/saves/records/coin_save_data.h"
#include "foundation/saves/records/texture_save_data.h"
#include "foundation/saves/records/upgradable_save_data.h"
#include "foundation/saves/save_file.h"
#include "platform/file_io.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using testing_support::RunMorvane;

// Runs the game binary's save subcommands against a small folder of records and judges them by
// exit status and printed text. The constructor writes three good record files, so each test
// starts from the same folder. The dump tests parse the output as JSON, while the check test looks
// for lines of plain text. A folder reaches the binary either through DataDir(), which names the
// parent, or as a path argument, which names the folder or file itself.
class SaveCommands : public ::testing::Test {
  protected:
    // The folder has to be called "data": DataDir() passes only its parent, and the dump is
    // expected to report this full path.
    SaveCommands() : folder(root.path() / "data") {
        fs::create_directories(folder);
        Core::VN_Coinsystem_CoinSaveData coins;
        coins.coinAmount = 12;
        Core::WriteRecordFile(folder / "Core.VN_Coinsystem_CoinSaveData.save", coins);
        Game::Morvane::Upgrades::UpgradableSaveData speed;
        speed.upgradeCount = 3;
        Core::WriteRecordFile(folder / "Game.Morvane.Upgrades.UpgradableSaveDataSpeed.save", speed);
        PhotoSystem::Scripts::Data::VN_Photo_TextureSaveData photo;
        // Three bytes make exactly one base64 group: 68 69 21 in hex becomes "aGkh" with no
        // padding, which is what the dump test expects.
        photo.rawTextureData = std::vector<std::uint8_t>{'h', 'i', '!'};
        Core::WriteRecordFile(
            folder / "PhotoSystem.Scripts.Data.VN_Photo_TextureSaveDataselfie.save", photo);
    }

    std::string DataDir() const { return "--data-dir '" + root.path().string() + "'"; }
    void Damage(const std::string& fileName) {
        // A failed ASSERT here ends only this helper; the test that called it is marked failed but
        // runs on.
        ASSERT_TRUE(engine::WriteFileAtomically(folder / fileName, "not a save"));
    }

    // Must stay declared before folder: members are initialised in declaration order, and folder
    // is built from root.path().
    test_support::TempFolder root;
    fs::path folder;
};

TEST_F(SaveCommands, DumpPrintsTheGamesRecordsAsJson) {
    auto run = RunMorvane(DataDir() + " save dump");
    ASSERT_EQ(run.status, 0) << run.output;
    auto document = nlohmann::json::parse(run.output);
    EXPECT_EQ(document["folder"], folder.string());
    // Stops the test here if the count is off, since the lines below index entries 0 to 2. They
    // also rely on the order of the records, which matches the file names sorted by letter: Core,
    // Game, PhotoSystem.
    ASSERT_EQ(document["records"].size(), 3u) << run.output;
    auto coin = document["records"][0];
    EXPECT_EQ(coin["file"], "Core.VN_Coinsystem_CoinSaveData.save");
    EXPECT_EQ(coin["class"], "Core.VN_Coinsystem_CoinSaveData");
    // Compares the whole object, so an additional field in the dump would fail as well as a wrong
    // amount.
    EXPECT_EQ(coin["fields"], nlohmann::json({{"coinAmount", 12}}));
    EXPECT_EQ(document["records"][1]["extraId"], "Speed");
    EXPECT_EQ(document["records"][2]["extraId"], "selfie");
    EXPECT_EQ(document["records"][2]["fields"]["rawTextureData"], "aGkh");
}

TEST_F(SaveCommands, DumpOfOneFilePrintsThatRecord) {
    auto file = folder / "Game.Morvane.Upgrades.UpgradableSaveDataSpeed.save";
    // Given a file, the dump prints that record alone at the top level, without the "folder" and
    // "records" wrapper.
    auto run = RunMorvane("save dump '" + file.string() + "'");
    ASSERT_EQ(run.status, 0) << run.output;
    auto record = nlohmann::json::parse(run.output);
    EXPECT_EQ(record["class"], "Game.Morvane.Upgrades.UpgradableSaveData");
    EXPECT_EQ(record["fields"]["upgradeCount"], 3);

    EXPECT_EQ(RunMorvane("save dump '" + (folder / "nothing.save").string() + "'").status, 1);
}

TEST_F(SaveCommands, CheckReportsOkMissingAndDamagedFiles) {
    auto healthy = RunMorvane(DataDir() + " save check");
    EXPECT_EQ(healthy.status, 0) << healthy.output;
    // The status is padded to nine columns: "ok" takes seven spaces, "missing" and "damaged" take
    // two.
    EXPECT_NE(healthy.output.find("ok       Core.VN_Coinsystem_CoinSaveData.save\n"),
              std::string::npos)
        << healthy.output;
    EXPECT_NE(healthy.output.find("missing  Game.Morvane.Upgrades.UpgradableSaveDataMerge.save\n"),
              std::string::npos);
    // Missing files are counted but are no failure: the status above is 0 with 13 of them.
    EXPECT_NE(healthy.output.find("3 ok, 13 missing, 0 damaged"), std::string::npos)
        << healthy.output;

    Damage("BaseProject.StoreSystem.RoomUnlockData.save");
    auto damaged = RunMorvane("save check '" + folder.string() + "'");
    EXPECT_EQ(damaged.status, 1) << damaged.output;
    EXPECT_NE(damaged.output.find("damaged  BaseProject.StoreSystem.RoomUnlockData.save: NRBF: "),
              std::string::npos)
        << damaged.output;
    EXPECT_TRUE(fs::exists(folder / "BaseProject.StoreSystem.RoomUnlockData.save"))
        << "checking moves nothing";
    // One damaged file is enough for the dump of the folder to end with status 1, though three
    // good records are still there.
    EXPECT_EQ(RunMorvane(DataDir() + " save dump").status, 1);
}

}  // namespace
