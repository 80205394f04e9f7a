#pragma once
// Where the game keeps what it writes: the persistent data folder.

#include <filesystem>
#include <optional>

namespace engine {

// `--data-dir` when given, else $XDG_DATA_HOME/morvane, else ~/.local/share/morvane
// (or ./morvane-data when there is no home folder).
std::filesystem::path ResolvePersistentDataPath(
    const std::optional<std::filesystem::path>& commandLineDir);

}  // namespace engine
