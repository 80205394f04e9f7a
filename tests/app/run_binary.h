#pragma once
// Runs the game binary with arguments and collects what it printed and its exit status.
#include <sys/wait.h>
#include <array>
#include <cstdio>
#include <string>

namespace testing_support {

struct RunResult {
    int status = -1;
    std::string output;  // stdout and stderr together
};

// `prefix` goes before the binary (a wrapper such as "xvfb-run -a ", or variables to set).
inline RunResult RunMorvane(const std::string& arguments, const std::string& prefix = "") {
    RunResult result;
    std::string command = prefix + "'" + MORVANE_BINARY + "' " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        return result;
    }
    std::array<char, 4096> buffer{};
    while (std::size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) {
        result.output.append(buffer.data(), n);
    }
    int raw = pclose(pipe);
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return result;
}

}  // namespace testing_support
