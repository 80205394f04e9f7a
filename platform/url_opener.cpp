/*
 * Checks an address by its text alone, and separately starts a child process to open one. Open
 * does not repeat the check, so callers must do it first.
 */
#include "platform/url_opener.h"

#include <spawn.h>
#include <sys/wait.h>

#include "platform/log.h"

extern char** environ;

namespace engine {

bool IsOpenableWebAddress(std::string_view url) {
    std::string_view rest;
    if (url.starts_with("https://")) {
        rest = url.substr(8);
    } else if (url.starts_with("http://")) {
        rest = url.substr(7);
    } else {
        return false;
    }
    if (rest.empty() || rest.front() == '/') {
        return false;
    }
    // Unsigned, so bytes of 0x80 and above don't turn negative and fail the first comparison.
    for (unsigned char c : url) {
        if (c <= 0x20 || c == 0x7F) {
            return false;
        }
    }
    return true;
}

bool SystemUrlOpener::Open(const std::string& url) {
    std::string program = "xdg-open";
    char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (rc != 0) {
        log::Error("APPLICATION: [" + url + "] could not start xdg-open");
        return false;
    }
    // xdg-open hands the address to the browser and exits quickly; reap it.
    int status = 0;
    // Blocks the caller until the child exits.
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace engine
