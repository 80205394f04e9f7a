#pragma once
// All-or-nothing commits of several files of one folder, through a journal in that folder:
//   1 every file goes to its name + ".tmp", flushed to disk;
//   2 the journal ("commit.journal") names each file with the size and hash of its new bytes,
//     and is flushed with the folder;
//   3 each ".tmp" is renamed over its file, the folder is synced, the journal removed.
// A crash before the journal is complete leaves the old files (a torn journal is discarded);
// a crash after it leaves a journal that RecoverFolder rolls forward at the next start-up.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

inline constexpr std::string_view kCommitJournalName = "commit.journal";

struct FileWrite {
    std::filesystem::path path;
    std::string bytes;
};

// Puts every file in place, or none. All paths share one folder. Returns an empty string when
// done, else what failed. A journal left from an unfinished commit is rolled forward first.
// One file needs no journal: it is written as TryWriteFileAtomically does.
std::string CommitFiles(const std::vector<FileWrite>& files);

// The files a complete journal in `folder` names, in the order its commit renames them; empty
// when there is no journal or it is torn. Lets trials tell which commit a rename belongs to.
std::vector<std::string> JournalFileNames(const std::filesystem::path& folder);

// What RecoverFolder did, for the log.
struct FolderRecovery {
    int filesRolledForward = 0;
    bool journalDiscarded = false;  // torn: the commit never happened
    std::string journalError;       // a complete journal could not be finished
    int staleTempsRemoved = 0;
};

// Finishes or discards a journal left by a crash, then removes stale ".tmp" files. Run once at
// start-up, before anything in the folder is read.
FolderRecovery RecoverFolder(const std::filesystem::path& folder);

}  // namespace engine
