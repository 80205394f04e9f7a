/*
 * Builds a file hook from the environment that ends the process at a chosen rename, and installs
 * it if one is asked for. The count of matching renames lives inside the hook itself, so it runs
 * on across commits for as long as the hook is installed.
 */
#include "app/crash_trial_hook.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <vector>

#include "platform/file_commit.h"

namespace app {

std::optional<GroupRenameKill> GroupRenameKillFromEnvironment() {
    const char* rename = std::getenv("MORVANE_KILL_AT_GROUP_RENAME");
    // atoi gives 0 for text that is not a number, so such a value counts as unset.
    if (!rename || std::atoi(rename) <= 0) {
        return std::nullopt;
    }
    GroupRenameKill kill;
    kill.rename = std::atoi(rename);
    if (const char* with = std::getenv("MORVANE_KILL_IN_GROUP_WITH")) {
        kill.withFile = with;
    }
    return kill;
}

engine::FileFaultHook KillAtGroupRename(GroupRenameKill kill, std::function<void()> die) {
    return [kill, die = std::move(die), seen = 0](
               engine::FileStep step, const std::filesystem::path& path, bool grouped) mutable {
        if (!grouped || step != engine::FileStep::Rename) {
            return 0;
        }
        if (!kill.withFile.empty()) {
            // Every rename of a commit happens with its whole journal on disk.
            std::vector<std::string> names = engine::JournalFileNames(path.parent_path());
            if (std::find(names.begin(), names.end(), kill.withFile) == names.end()) {
                return 0;
            }
        }
        // Tested for equality, so `die` is called once at most, even if it returns.
        if (++seen == kill.rename) {
            die();
        }
        return 0;
    };
}

void InstallCrashTrialHook() {
    if (std::optional<GroupRenameKill> kill = GroupRenameKillFromEnvironment()) {
        engine::SetFileFaultHook(KillAtGroupRename(*kill, [] { std::raise(SIGKILL); }));
    }
}

}  // namespace app
