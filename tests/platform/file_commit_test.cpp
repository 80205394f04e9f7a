// Commits of several files: a process killed at any step leaves, after the start-up recovery,
// every file old or every file new; torn journals and stale temporary files go.

#include "platform/file_commit.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/file_faults.h"
#include "platform/file_io.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using engine::FileStep;

const std::vector<std::string> kNames = {"coins.save", "speed.save", "merge.save"};

std::vector<engine::FileWrite> Files(const fs::path& folder, const std::string& state) {
    std::vector<engine::FileWrite> files;
    for (const std::string& name : kNames) {
        files.push_back({folder / name, name + " " + state});
    }
    return files;
}

// "old", "new", or "mixed" when the files disagree.
std::string StateOf(const fs::path& folder) {
    std::string state;
    for (const std::string& name : kNames) {
        std::string bytes = engine::ReadWholeFile(folder / name).value_or("gone");
        std::string one = bytes.substr(bytes.find(' ') + 1);
        if (!state.empty() && state != one) {
            return "mixed";
        }
        state = one;
    }
    return state;
}

// In a child process: commits the new state and dies at the `nth` time `step` (of the
// commit's own steps) is reached.
void CommitAndDieAt(const fs::path& folder, FileStep step, int nth) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        engine::SetFileFaultHook([=, seen = 0](FileStep at, const fs::path&, bool) mutable {
            if (at == step && ++seen == nth) {
                ::_exit(9);
            }
            return 0;
        });
        engine::CommitFiles(Files(folder, "new"));
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
}

TEST(FileCommit, AKillAtAnyStepLeavesAllOldOrAllNew) {
    struct Case {
        FileStep step;
        int nth;
        const char* after;  // the state after the start-up recovery
    };
    // Three temporary files and then the journal are opened, written and synced in turn. A
    // journal written whole commits, even before its sync (a killed process loses no page).
    const Case cases[] = {
        {FileStep::Open, 1, "old"},   {FileStep::Sync, 2, "old"},
        {FileStep::Open, 4, "old"},   {FileStep::Write, 4, "old"},
        {FileStep::Sync, 4, "new"},   {FileStep::SyncFolder, 1, "new"},
        {FileStep::Rename, 1, "new"}, {FileStep::Rename, 2, "new"},
        {FileStep::Rename, 3, "new"}, {FileStep::SyncFolder, 2, "new"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::NameOf(c.step)) + " #" + std::to_string(c.nth));
        test_support::TempFolder folder;
        ASSERT_EQ(engine::CommitFiles(Files(folder.path(), "old")), "");
        CommitAndDieAt(folder.path(), c.step, c.nth);
        engine::RecoverFolder(folder.path());
        EXPECT_EQ(StateOf(folder.path()), c.after);
        for (const auto& entry : fs::directory_iterator(folder.path())) {
            EXPECT_EQ(entry.path().extension(), ".save") << entry.path() << " was left";
        }
    }
}

TEST(FileCommit, ATornJournalIsDroppedAndStaleTempsRemoved) {
    test_support::TempFolder folder;
    ASSERT_EQ(engine::CommitFiles(Files(folder.path(), "old")), "");
    for (const engine::FileWrite& file : Files(folder.path(), "new")) {
        ASSERT_TRUE(engine::WriteFileAtomically(fs::path(file.path) += ".tmp", file.bytes));
    }
    // A journal cut off before its last line names the files but proves nothing.
    ASSERT_TRUE(engine::WriteFileAtomically(folder.path() / engine::kCommitJournalName,
                                            "morvane commit 1\n14 0123456789abcdef coins.save\n"));
    engine::FolderRecovery recovery = engine::RecoverFolder(folder.path());
    EXPECT_TRUE(recovery.journalDiscarded);
    EXPECT_EQ(recovery.staleTempsRemoved, 3);
    EXPECT_EQ(StateOf(folder.path()), "old");
    EXPECT_FALSE(fs::exists(folder.path() / engine::kCommitJournalName));
}

TEST(FileCommit, AFailedStepLeavesTheOldFilesAndSaysWhy) {
    test_support::TempFolder folder;
    ASSERT_EQ(engine::CommitFiles(Files(folder.path(), "old")), "");
    engine::SetFileFaultHook(
        [](FileStep step, const fs::path&, bool) { return step == FileStep::Write ? ENOSPC : 0; });
    std::string error = engine::CommitFiles(Files(folder.path(), "new"));
    engine::SetFileFaultHook({});
    EXPECT_EQ(error, "write: No space left on device");
    EXPECT_EQ(StateOf(folder.path()), "old");
    EXPECT_EQ(engine::RecoverFolder(folder.path()).staleTempsRemoved, 0) << "nothing left over";
}

}  // namespace
