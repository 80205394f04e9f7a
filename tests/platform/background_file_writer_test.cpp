/*
 * Checks a writer that takes file contents from the caller and puts them on disk in the
 * background. The tests hand over writes, then use Flush or the writer's destructor to wait for
 * them, and compare the files with what was last written. A fault hook, called at each file step
 * with the power to return an error code, stands in for a full disk and counts renames. The hooks
 * refer to local variables of the test, so each test removes its hook before it ends.
 */
#include "platform/background_file_writer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <string>
#include <thread>

#include "platform/file_faults.h"
#include "platform/file_io.h"
#include "platform/log.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// In milliseconds: the interval between passes, the first pause after a failure, and the longest
// pause the retries may grow to.
engine::BackgroundFileWriter::Timing Timing(int intervalMs, int firstRetryMs, int maxRetryMs) {
    return {std::chrono::milliseconds(intervalMs), std::chrono::milliseconds(firstRetryMs),
            std::chrono::milliseconds(maxRetryMs)};
}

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
    // No temporary file may be left beside the finished one.
    EXPECT_FALSE(fs::exists(folder.path() / "coins.save.tmp"));
}

TEST(BackgroundFileWriter, GoingAwayWritesEverythingHandedOver) {
    test_support::TempFolder folder;
    {
        // The inner scope ends the writer's life without a Flush, so its destructor alone must get
        // all fifty files to disk before the reads below.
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
    // "database" begins with the same letters as "data" but is another folder: matching paths as
    // plain text would drop this write too.
    writer.Write(folder.path() / "database" / "kept", "y");
    writer.Discard(folder.path() / "data");
    EXPECT_FALSE(writer.Pending(folder.path() / "data" / "r99"));
    fs::remove_all(folder.path() / "data");
    // Gives any write that slipped past Discard the chance to land, and so to bring the folder
    // back, before the check.
    writer.Flush();
    EXPECT_FALSE(fs::exists(folder.path() / "data")) << "no write came back after the wipe";
    EXPECT_EQ(engine::ReadWholeFile(folder.path() / "database" / "kept"), "y");
}

// A disk that refuses writes for a while: the file stays pending, is tried again with a
// growing pause, is logged once (and once more when it works again), and then reaches the disk.
TEST(BackgroundFileWriter, AFailedWriteIsKeptAndTriedAgainUntilTheDiskFrees) {
    test_support::TempFolder folder;
    engine::log::Capture log;
    // Atomic because the hook uses them on the writer's thread while the test reads and changes
    // them.
    std::atomic<bool> full = true;
    std::atomic<int> attempts = 0;
    engine::SetFileFaultHook([&](engine::FileStep step, const fs::path&, bool) {
        if (step != engine::FileStep::Open) {
            return 0;
        }
        ++attempts;
        return full ? ENOSPC : 0;
    });
    engine::BackgroundFileWriter writer(Timing(0, 5, 20));
    fs::path file = folder.path() / "coins.save";
    writer.Write(file, "coins 1");
    // Must return although the disk still refuses the write, or the test would hang here.
    writer.Flush();
    writer.Write(file, "coins 2");  // newer bytes replace the kept ones
    // The count goes up before the attempt fails, so at six attempts at least five have failed.
    // That is why failedWrites is checked against 5 below.
    while (attempts < 6) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(writer.health().failing);
    EXPECT_EQ(writer.health().error, "open: No space left on device");
    EXPECT_EQ(writer.Pending(file), "coins 2");
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(log.Count(engine::log::Level::Error), 1) << "one line, not one per attempt";

    full = false;
    while (writer.health().failing) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    engine::SetFileFaultHook({});
    EXPECT_EQ(engine::ReadWholeFile(file), "coins 2");
    EXPECT_FALSE(writer.Pending(file));
    EXPECT_TRUE(log.Contains("written again after"));
    EXPECT_GE(writer.failedWrites(), 5);
    // Still one: the message about recovery isn't logged as an error.
    EXPECT_EQ(log.Count(engine::log::Level::Error), 1);
}

TEST(BackgroundFileWriter, WritesWithinTheIntervalReachTheDiskInOnePass) {
    test_support::TempFolder folder;
    std::atomic<int> renames = 0;
    engine::SetFileFaultHook([&](engine::FileStep step, const fs::path&, bool) {
        renames += step == engine::FileStep::Rename ? 1 : 0;
        return 0;
    });
    {
        engine::BackgroundFileWriter writer(Timing(60000, 1000, 1000));
        writer.Write(folder.path() / "coins.save", "coins 0");  // at once: nothing came before
        // Gets "coins 0" to disk as a rename of its own; otherwise the next write could replace it
        // while it was pending.
        writer.Flush();
        for (int i = 1; i <= 100; ++i) {
            writer.Write(folder.path() / "coins.save", "coins " + std::to_string(i));
            writer.Write(folder.path() / "speed.save", "speed " + std::to_string(i));
        }
        // Time enough for a writer that ignored the 60-second interval to show itself by a second
        // rename.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_EQ(renames, 1) << "the rest waits for the interval";
    }  // going away writes what is pending, once
    engine::SetFileFaultHook({});
    // One for "coins 0", then one each for the coins and speed files: the 200 later writes shrink
    // to the last contents of each.
    EXPECT_EQ(renames, 3);
    EXPECT_EQ(engine::ReadWholeFile(folder.path() / "coins.save"), "coins 100");
    EXPECT_EQ(engine::ReadWholeFile(folder.path() / "speed.save"), "speed 100");
}

}  // namespace
