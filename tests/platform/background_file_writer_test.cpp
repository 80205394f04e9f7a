#include "platform/background_file_writer.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/file_io.h"
#include "platform/log.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

TEST(BackgroundFileWriter, ReadersSeeTheLatestWriteBeforeAndAfterItReachesTheDisk) {
    test_support::TempFolder folder;
    fs::path file = folder.path() / "coins.save";
    engine::BackgroundFileWriter writer;
    for (int i = 0; i < 200; ++i) {
        writer.Write(file, "coins " + std::to_string(i));
        ASSERT_EQ(writer.Pending(file).value_or(*engine::ReadWholeFile(file)),
                  "coins " + std::to_string(i));
    }
    writer.Flush();
    EXPECT_FALSE(writer.Pending(file));
    EXPECT_EQ(engine::ReadWholeFile(file), "coins 199");
    EXPECT_FALSE(fs::exists(folder.path() / "coins.save.tmp"));
}

TEST(BackgroundFileWriter, GoingAwayWritesEverythingHandedOver) {
    test_support::TempFolder folder;
    {
        engine::BackgroundFileWriter writer;
        for (int i = 0; i < 50; ++i) {
            writer.Write(folder.path() / ("file" + std::to_string(i)), std::to_string(i));
        }
    }
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(engine::ReadWholeFile(folder.path() / ("file" + std::to_string(i))),
                  std::to_string(i));
    }
}

TEST(BackgroundFileWriter, DiscardDropsOnlyTheWritesUnderTheFolder) {
    test_support::TempFolder folder;
    fs::create_directories(folder.path() / "data");
    fs::create_directories(folder.path() / "database");
    engine::BackgroundFileWriter writer;
    for (int i = 0; i < 100; ++i) {
        writer.Write(folder.path() / "data" / ("r" + std::to_string(i)), "x");
    }
    writer.Write(folder.path() / "database" / "kept", "y");
    writer.Discard(folder.path() / "data");
    EXPECT_FALSE(writer.Pending(folder.path() / "data" / "r99"));
    fs::remove_all(folder.path() / "data");
    writer.Flush();
    EXPECT_FALSE(fs::exists(folder.path() / "data")) << "no write came back after the wipe";
    EXPECT_EQ(engine::ReadWholeFile(folder.path() / "database" / "kept"), "y");
}

TEST(BackgroundFileWriter, AFailedWriteIsLoggedAndCountedAndTheRestGoOn) {
    test_support::TempFolder folder;
    engine::log::Capture log;
    engine::BackgroundFileWriter writer;
    writer.Write(folder.path() / "missing" / "file", "lost");
    writer.Write(folder.path() / "file", "kept");
    writer.Flush();
    EXPECT_EQ(writer.failedWrites(), 1);
    EXPECT_TRUE(log.Contains("missing/file.tmp] open failed"));
    EXPECT_EQ(engine::ReadWholeFile(folder.path() / "file"), "kept");
}

}  // namespace
