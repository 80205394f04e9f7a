// Record files in the save folder of a running engine: naming, defaults for missing files,
// damaged files moved aside, crash-safe replacement and the wipe.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "foundation/saves/codec/record_codec.h"
#include "foundation/saves/main_user_data_saver.h"
#include "foundation/saves/records/analytics_data.h"
#include "foundation/saves/records/coin_save_data.h"
#include "foundation/saves/records/progression_save_data.h"
#include "foundation/saves/records/settings_save_data.h"
#include "foundation/saves/records/texture_save_data.h"
#include "foundation/saves/records/upgradable_save_data.h"
#include "foundation/saves/save_utility.h"
#include "foundation/saves/user_data_controller.h"
#include "platform/engine.h"
#include "platform/file_io.h"
#include "platform/log.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using Core::VN_Coinsystem_CoinSaveData;
using Core::VN_DataControl_UserDataController;
using Core::VN_GameManagement_MainUserDataSaver;

// Saves and reads records through the running engine, then compares what the calls return with the
// names and bytes found in the folder. SaveData makes a record visible to reads at once, but the
// tests call FlushWrites before they look at the disk. Several tests put bytes into the folder
// directly, to stand for files left by a crash or by something else. Folder listings are sorted
// because directory iteration has no fixed order, so names can be compared as whole lists.
std::vector<std::string> FileNames(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Does the same as the fixture's Coins, for the plain TEST further down, which has no fixture to
// call it on.
VN_Coinsystem_CoinSaveData CoinsOf(int amount) {
    VN_Coinsystem_CoinSaveData record;
    record.coinAmount = amount;
    return record;
}

class SaveFiles : public ::testing::Test {
  protected:
    // Static because it is called while game is being initialised, before the fixture is complete.
    static engine::EngineOptions Options(const fs::path& dataDir) {
        engine::EngineOptions options;
        options.dataDir = dataDir;
        return options;
    }
    // CreateDirectoryIfNotExists takes no path and works for the running engine, so it can only be
    // called once game exists.
    SaveFiles() : game(Options(root.path())) {
        VN_GameManagement_MainUserDataSaver::CreateDirectoryIfNotExists();
    }

    fs::path SaveFolder() const { return root.path() / "data"; }
    // Coins are saved with an empty extra id, so the file name is the bare class name plus
    // ".save".
    fs::path CoinFile() const { return SaveFolder() / "Core.VN_Coinsystem_CoinSaveData.save"; }

    static VN_Coinsystem_CoinSaveData Coins(int amount) {
        VN_Coinsystem_CoinSaveData record;
        record.coinAmount = amount;
        return record;
    }

    // Declared before game so that the folder exists when the engine starts and, as members are
    // destroyed in reverse, is still there when the engine shuts down.
    test_support::TempFolder root;
    engine::Engine game;
};

TEST_F(SaveFiles, MissingFileReadsAsDefaultsWithoutErrorOrNewFile) {
    engine::log::Capture log;
    auto analytics =
        VN_DataControl_UserDataController::ReadData<BaseProject::SDK::VN_Analytics_AnalyticsData>(
            "");
    EXPECT_EQ(analytics, BaseProject::SDK::VN_Analytics_AnalyticsData());
    // A default that is not the zero value: it shows that the record's own defaults are returned,
    // not a blanked structure.
    EXPECT_TRUE(analytics.regularMission.isMissionEnded);
    EXPECT_TRUE(log.lines().empty());
    EXPECT_TRUE(FileNames(SaveFolder()).empty());
}

TEST_F(SaveFiles, RecordsAreFiledUnderClassNameAndExtraId) {
    Game::Morvane::Upgrades::UpgradableSaveData speed;
    speed.upgradeCount = 4;
    // The extra id is joined to the class name with no separator, giving
    // "...UpgradableSaveDataSpeed.save".
    VN_DataControl_UserDataController::SaveData(speed, "Speed");
    // Saved through the base type: still filed under the record's own class.
    const Core::VN_SavingSystem_SaveData& asBase = Coins(250);
    // The reference refers to the whole coin record, so nothing is sliced off, and it keeps that
    // temporary alive until the test ends.
    VN_DataControl_UserDataController::SaveData(asBase, "");
    // Before they are on disk, reads already see them.
    EXPECT_EQ(
        VN_DataControl_UserDataController::ReadData<VN_Coinsystem_CoinSaveData>("").coinAmount,
        250);
    Core::VN_SavingSystem_SaveUtility::FlushWrites();

    EXPECT_EQ(FileNames(SaveFolder()),
              (std::vector<std::string>{"Core.VN_Coinsystem_CoinSaveData.save",
                                        "Game.Morvane.Upgrades.UpgradableSaveDataSpeed.save"}));
    using Game::Morvane::Upgrades::UpgradableSaveData;
    // Reads the same file through the saving manager, to show that both entry points agree on its
    // name.
    EXPECT_EQ(Core::VN_SavingSystem_SavingManager::ReadData<UpgradableSaveData>("Speed"), speed);
    // An empty id names a different file, which does not exist, so this gives the default 0 and
    // not the 4 saved under "Speed".
    EXPECT_EQ(VN_DataControl_UserDataController::ReadData<UpgradableSaveData>("").upgradeCount, 0);
    EXPECT_EQ(
        VN_DataControl_UserDataController::ReadData<VN_Coinsystem_CoinSaveData>("").coinAmount,
        250);
}

TEST_F(SaveFiles, DamagedFileIsMovedAsideLoggedAndReadAsDefaults) {
    // A valid record of another class, used for the third case: its bytes decode, but they do not
    // belong in the coin file.
    Core::VN_ProgressionSystem_MainProgressionSaveData progression;
    progression.mainProgression = 9;
    std::string good = Core::EncodeRecord(Coins(31));
    struct Case {
        const char* name;
        std::string bytes;
        const char* reason;
    };
    // Each case fails at a different point: no header at all, a good stream that lacks its last
    // three bytes, and a complete stream of the wrong class. The last column is a piece of the
    // reason the log must give.
    const Case cases[] = {
        {"not a stream", "coins=31", "does not start with a header"},
        {"cut short", good.substr(0, good.size() - 3), "stream ends inside"},
        {"another record's class", Core::EncodeRecord(progression), "not a 'Core.VN_Coinsystem"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // From the second case on, this overwrites the 5 coins saved at the end of the previous
        // round.
        ASSERT_TRUE(engine::WriteFileAtomically(CoinFile(), c.bytes));
        // A new capture each round, so the single line expected below counts this round's error
        // only.
        engine::log::Capture log;

        auto read = VN_DataControl_UserDataController::ReadData<VN_Coinsystem_CoinSaveData>("");

        // Also shows that the file was really read: in later rounds a remembered value would give
        // 5.
        EXPECT_EQ(read.coinAmount, 0);
        fs::path aside = CoinFile().string() + ".corrupt";
        EXPECT_FALSE(fs::exists(CoinFile()));
        // The aside file from the previous round has the same name, so it must have been replaced
        // by this round's bytes.
        EXPECT_EQ(engine::ReadWholeFile(aside), c.bytes) << "the evidence is kept";
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].level, engine::log::Level::Error);
        // rfind with position 0 can match only at the start, so this tests that the line begins
        // with the text.
        EXPECT_EQ(log.lines()[0].text.rfind(
                      "SAVES: [" + CoinFile().string() + "] cannot be decoded: ", 0),
                  0u)
            << log.lines()[0].text;
        EXPECT_TRUE(log.Contains(c.reason)) << log.lines()[0].text;
        EXPECT_TRUE(log.Contains("moved aside to " + aside.string()));

        // The game goes on: the next save and read work as if the file had been missing.
        VN_DataControl_UserDataController::SaveData(Coins(5), "");
        // The save must be finished before the next round writes its bad bytes; a write still
        // waiting could land on top of them.
        Core::VN_SavingSystem_SaveUtility::FlushWrites();
        EXPECT_EQ(
            VN_DataControl_UserDataController::ReadData<VN_Coinsystem_CoinSaveData>("").coinAmount,
            5);
    }
}

TEST_F(SaveFiles, SaveReplacesTheFileAndLeavesNoTemporaryFile) {
    // Two saves without a flush between them: whichever way they are written, the later one must
    // be what remains.
    VN_DataControl_UserDataController::SaveData(Coins(1), "");
    VN_DataControl_UserDataController::SaveData(Coins(2), "");
    Core::VN_SavingSystem_SaveUtility::FlushWrites();
    // A list of exactly one name also rules out a leftover temporary file.
    EXPECT_EQ(FileNames(SaveFolder()),
              std::vector<std::string>{"Core.VN_Coinsystem_CoinSaveData.save"});
    EXPECT_EQ(engine::ReadWholeFile(CoinFile()), Core::EncodeRecord(Coins(2)));
}

// A file where the folder should be: said once, with where; saving is off, play goes on.
TEST(SaveFolder, ThatCannotBeMadeIsReportedOnceAndTheGameGoesOn) {
    test_support::TempFolder root;
    ASSERT_TRUE(engine::WriteFileAtomically(root.path() / "blocked", "a file"));
    engine::EngineOptions options;
    // The data directory is itself a regular file, so making "data" beneath it fails with "Not a
    // directory".
    options.dataDir = root.path() / "blocked";
    engine::Engine game(options);
    engine::log::Capture log;
    VN_GameManagement_MainUserDataSaver::CreateDirectoryIfNotExists();
    EXPECT_NO_THROW(VN_DataControl_UserDataController::SaveData(CoinsOf(5), ""));
    // With no folder the save is not kept even for reads: this gives 0, not the 5 just passed in.
    EXPECT_EQ(
        VN_DataControl_UserDataController::ReadData<VN_Coinsystem_CoinSaveData>("").coinAmount, 0);
    Core::VN_SavingSystem_SaveUtility::FlushWrites();
    // One error for the folder creation, the save, the read and the flush together.
    EXPECT_EQ(log.Count(engine::log::Level::Error), 1);
    EXPECT_TRUE(
        log.Contains("blocked/data] cannot be created (Not a directory); progress will "
                     "not be saved"));
    // ProblemNow may hold nothing; the empty text put in its place then fails the search instead
    // of throwing.
    EXPECT_NE(Core::VN_SavingSystem_SaveUtility::ProblemNow().value_or("").find("blocked/data"),
              std::string::npos);
}

// A child process writes two large records in turn, the way the save writer does, until it is
// killed at some moment; the file it leaves must always decode to one of them.
TEST_F(SaveFiles, KilledMidSaveLeavesTheOldOrTheNewRecord) {
    // The two records differ in size, fill byte and width, so a file mixed from both could equal
    // neither.
    PhotoSystem::Scripts::Data::VN_Photo_TextureSaveData first, second;
    first.rawTextureData.emplace(512 * 1024, std::uint8_t{1});
    first.width = 1;
    second.rawTextureData.emplace(768 * 1024, std::uint8_t{2});
    second.width = 2;
    fs::path file = SaveFolder() / "PhotoSystem.Scripts.Data.VN_Photo_TextureSaveDataphoto.save";
    // Written before the first fork, so a child killed before it replaces anything still leaves a
    // complete record.
    Core::WriteRecordFile(file, first);

    // The kill comes 3 ms after the fork in the first round and 7 ms later each round, up to 38
    // ms, to hit different moments of a write.
    for (int round = 0; round < 6; ++round) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child never leaves this loop, so it cannot return into the test runner and run the
        // remaining tests a second time.
        if (child == 0) {
            // Only the forking thread lives on in the child, so it writes itself.
            for (;;) {
                Core::WriteRecordFile(file, second);
                Core::WriteRecordFile(file, first);
            }
        }
        ::usleep(3000 + 7000 * round);
        ::kill(child, SIGKILL);
        // Waiting reaps the child and makes sure it has stopped writing before the file is read.
        int status = 0;
        ::waitpid(child, &status, 0);

        SCOPED_TRACE(round);
        auto left = VN_DataControl_UserDataController::ReadData<
            PhotoSystem::Scripts::Data::VN_Photo_TextureSaveData>("photo");
        // A torn file would be read as defaults, with no texture data, and so match neither
        // record.
        EXPECT_TRUE(left == first || left == second) << "width " << left.width;
        // A file that failed to decode would have been moved aside, so its presence confirms the
        // read.
        EXPECT_TRUE(fs::exists(file));
    }
}

TEST_F(SaveFiles, WipeEmptiesTheFolderAndThePreferenceStore) {
    VN_DataControl_UserDataController::SaveData(Coins(40), "");
    Core::SettingsSaveData::VN_SavingSystem_SettingsSaveData settings;
    settings.isMute = true;
    VN_DataControl_UserDataController::SaveData(settings, "");
    // Not a record file: the wipe has to clear everything in the folder, not just names it knows.
    ASSERT_TRUE(engine::WriteFileAtomically(SaveFolder() / "stray.txt", "x"));
    game.preferences().SetInt("ChooseBar_Unlocked_2", 1);

    VN_GameManagement_MainUserDataSaver::DeleteSaveFilesIfOldVersion(false);
    Core::VN_SavingSystem_SaveUtility::FlushWrites();
    // The coins, the settings and the stray file; the flush puts the two records on disk before
    // they are counted.
    EXPECT_EQ(FileNames(SaveFolder()).size(), 3u) << "only a development setting wipes";

    VN_GameManagement_MainUserDataSaver::DeleteSaveFilesIfOldVersion(true);
    // The folder itself has to survive, since later saves go into it.
    EXPECT_TRUE(fs::is_directory(SaveFolder()));
    EXPECT_TRUE(FileNames(SaveFolder()).empty());
    EXPECT_FALSE(game.preferences().HasKey("ChooseBar_Unlocked_2"));
    // Opens a second store on the same directory, so the answer comes from disk and not from the
    // running game's copy.
    EXPECT_FALSE(engine::Preferences(root.path()).HasKey("ChooseBar_Unlocked_2"))
        << "the store on disk is cleared too";
    // The wiped values must not live on in memory either: 40 coins and the mute setting both read
    // as defaults again.
    EXPECT_EQ(
        VN_DataControl_UserDataController::ReadData<VN_Coinsystem_CoinSaveData>("").coinAmount, 0);
    EXPECT_FALSE(VN_DataControl_UserDataController::ReadData<
                     Core::SettingsSaveData::VN_SavingSystem_SettingsSaveData>("")
                     .isMute);
}

}  // namespace
