#include "app/crash_trial_hook.h"

#include <csignal>
#include <cstdlib>
#include <string>

#include "platform/file_faults.h"

namespace app {

void InstallCrashTrialHook() {
    const char* value = std::getenv("MORVANE_KILL_AT_GROUP_RENAME");
    if (!value || !*value) {
        return;
    }
    int target = std::atoi(value);
    if (target <= 0) {
        return;
    }
    engine::SetFileFaultHook([target, seen = 0](engine::FileStep step, const std::filesystem::path&,
                                                bool grouped) mutable {
        if (grouped && step == engine::FileStep::Rename && ++seen == target) {
            std::raise(SIGKILL);
        }
        return 0;
    });
}

}  // namespace app
