#pragma once
// Runs the `morvane` binary under a virtual X server, as the desktop tests read its pictures.

#include <string>

#include "app/run_binary.h"

namespace test_support {

// False when this machine cannot run the binary under Xvfb; `why` says what is missing.
bool CanRunUnderXvfb(std::string& why);
// The binary with `arguments` under its own X server.
testing_support::RunResult RunUnderXvfb(const std::string& arguments);
// The run found no GL ES 3 under Xvfb: the test is skipped, not failed.
bool HadNoGlEs3(const testing_support::RunResult& run);

}  // namespace test_support
