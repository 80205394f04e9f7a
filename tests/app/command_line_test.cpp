/*
 * Runs the program itself with real arguments and judges it by exit status and output: 0 for
 * success, 2 for arguments it refuses, 1 for a scene it does not know. The fixture names a data
 * folder for each test and removes it before and after.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "app/run_binary.h"

namespace {

using testing_support::RunMorvane;

class MorvaneBinary : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and test name keep tests running side by side out of each other's
        // folders. Removing the folder first clears leftovers from a run that had the same id, and
        // does nothing if there is none.
        dataDir = std::filesystem::temp_directory_path() /
                  ("morvane-cli-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dataDir);
    }
    void TearDown() override { std::filesystem::remove_all(dataDir); }
    std::string DataDirArg() const { return "--data-dir '" + dataDir.string() + "'"; }
    std::filesystem::path dataDir;
};

TEST_F(MorvaneBinary, RunsHeadlessFramesAndExitsCleanly) {
    auto run = RunMorvane("--headless --frames 30 " + DataDirArg());
    EXPECT_EQ(run.status, 0) << run.output;
}

TEST_F(MorvaneBinary, HelpListsTheOptions) {
    auto run = RunMorvane("--help");
    EXPECT_EQ(run.status, 0);
    for (const char* option : {"--headless", "--frames", "--data-dir", "--seed"}) {
        EXPECT_NE(run.output.find(option), std::string::npos) << option;
    }
}

TEST_F(MorvaneBinary, BadArgumentsExitWithStatusTwo) {
    // Besides missing and malformed values, the list holds options that are refused for want of
    // another, such as a well-formed --size without --screenshot.
    for (const char* arguments :
         {"--frames", "--frames many", "--bogus", "--seed -", "--screenshot", "--taps-per-second 0",
          "--taps-per-second fast", "--taps-per-second nan", "--frames 1e9", "--scene",
          "--screen-rects r.json --frames 2", "--screenshot s.png --size 390",
          "--screenshot s.png --size 0x9", "--size 390x844", "--resized-from 390x844",
          "--screenshot s.png --resized-from 844"}) {
        auto run = RunMorvane(arguments);
        EXPECT_EQ(run.status, 2) << arguments << ": " << run.output;
        EXPECT_FALSE(run.output.empty()) << arguments;
    }
}

TEST_F(MorvaneBinary, AnUnknownSceneStopsWithItsName) {
    auto run = RunMorvane("--headless --frames 1 --scene Nowhere " + DataDirArg());
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("Nowhere"), std::string::npos) << run.output;
}

}  // namespace
