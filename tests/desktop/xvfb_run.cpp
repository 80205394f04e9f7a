#include "desktop/xvfb_run.h"

#include <unistd.h>

#include <cstdlib>

namespace test_support {

namespace {

// Sanitizer builds: the GL and sound drivers keep allocations to the end of the process, which
// the leak checker would count against the binary.
const std::string kLeaksOfTheDriversAside =
    "ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 ";

bool HasProgram(const char* name) {
    return std::system(("command -v " + std::string(name) + " >/dev/null 2>&1").c_str()) == 0;
}

}  // namespace

bool CanRunUnderXvfb(std::string& why) {
#if !MORVANE_HAS_DESKTOP
    why = "this build has no window backend";
    return false;
#else
    if (!HasProgram("xvfb-run")) {
        why = "xvfb-run is not installed";
        return false;
    }
    return true;
#endif
}

testing_support::RunResult RunUnderXvfb(const std::string& arguments) {
    testing_support::RunResult run;
    // Test processes start their X servers side by side; one that loses the race for a
    // display number tries another.
    for (int attempt = 0; attempt < 5; ++attempt) {
        int display = 100 + (::getpid() * 7 + attempt * 131) % 900;
        run = testing_support::RunMorvane(
            arguments, kLeaksOfTheDriversAside + "xvfb-run -n " + std::to_string(display) + " ");
        if (run.output.find("Xvfb failed to start") == std::string::npos) {
            break;
        }
    }
    return run;
}

bool HadNoGlEs3(const testing_support::RunResult& run) {
    return run.output.find("no OpenGL ES 3 context") != std::string::npos;
}

}  // namespace test_support
