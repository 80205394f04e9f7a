/*
 * Builds the data folder's path from the first source that is set, without creating the folder.
 */
#include "platform/data_paths.h"

#include <cstdlib>

namespace engine {

namespace {
std::optional<std::filesystem::path> NonEmptyEnv(const char* name) {
    const char* value = std::getenv(name);
    // An empty variable counts as unset; appending to an empty path would give one relative to the
    // working directory.
    if (value && *value) {
        return std::filesystem::path(value);
    }
    return std::nullopt;
}
}  // namespace

std::filesystem::path ResolvePersistentDataPath(
    const std::optional<std::filesystem::path>& commandLineDir) {
    if (commandLineDir && !commandLineDir->empty()) {
        return *commandLineDir;
    }
    if (auto xdg = NonEmptyEnv("XDG_DATA_HOME")) {
        return *xdg / "morvane";
    }
    if (auto home = NonEmptyEnv("HOME")) {
        return *home / ".local" / "share" / "morvane";
    }
    return std::filesystem::current_path() / "morvane-data";
}

}  // namespace engine
