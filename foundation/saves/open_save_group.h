#pragma once
// The records held back by the SaveGroups open in an engine (the engine's subsystem).

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace engine {
class Engine;
}

namespace Core {

struct OpenSaveGroup {
    explicit OpenSaveGroup(engine::Engine&) {}

    int depth = 0;
    std::map<std::filesystem::path, std::string> files;

    std::optional<std::string> Find(const std::filesystem::path& path) const {
        auto found = files.find(path);
        return found == files.end() ? std::nullopt : std::optional(found->second);
    }
};

}  // namespace Core
