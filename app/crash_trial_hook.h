#pragma once
// For crash trials (scripts/crash-trial): with MORVANE_KILL_AT_GROUP_RENAME=N in the
// environment the process kills itself with SIGKILL just before the Nth rename of a commit of
// several files (a purchase), leaving that commit half done on disk. Unset, nothing changes.

namespace app {

void InstallCrashTrialHook();

}  // namespace app
