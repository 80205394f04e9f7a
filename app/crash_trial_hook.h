#pragma once
// For crash trials (scripts/crash-trials): with MORVANE_KILL_AT_GROUP_RENAME=N in the
// environment the process kills itself with SIGKILL just before the Nth rename of a commit of
// several files (a purchase), leaving that commit half done on disk. With
// MORVANE_KILL_IN_GROUP_WITH=<record file name> as well, only the renames of the commits that
// hold that record count, so a kill lands inside, say, the first store purchase. Unset,
// nothing changes.

#include <functional>
#include <optional>
#include <string>

#include "platform/file_faults.h"

namespace app {

struct GroupRenameKill {
    int rename = 0;        // from 1, counted over the commits that qualify
    std::string withFile;  // a file name the commit must hold; empty: every commit
};

// What the environment asks for, if anything.
std::optional<GroupRenameKill> GroupRenameKillFromEnvironment();

// A file hook that calls `die` just before the chosen rename (and lets every step run).
engine::FileFaultHook KillAtGroupRename(GroupRenameKill kill, std::function<void()> die);

void InstallCrashTrialHook();

}  // namespace app
