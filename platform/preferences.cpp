/*
 * Keeps integer settings in a map and mirrors them to one JSON file. Construction fills the map
 * from disk; after that lookups touch only memory, and a mutation rewrites the whole file from the
 * map.
 */
#include "platform/preferences.h"

#include <nlohmann/json.hpp>

#include "platform/file_io.h"
#include "platform/log.h"

namespace engine {

Preferences::Preferences(std::filesystem::path folder)
    : _file(std::move(folder) / "preferences.json") {
    Load();
}

namespace {
// A few flags; a file this large is no store of ours.
constexpr std::size_t kMaxPreferenceBytes = 1u << 20;
}  // namespace

void Preferences::Load() {
    FileRead read = ReadRegularFile(_file, kMaxPreferenceBytes);
    if (read.outcome == FileRead::Outcome::Missing) {
        return;
    }
    if (read.outcome == FileRead::Outcome::Refused) {
        MoveAside(read.reason);
        return;
    }
    // With exceptions turned off, malformed text gives a discarded value, which is not an object,
    // so it takes the same path as a wrong root type.
    auto document = nlohmann::json::parse(read.bytes, nullptr, false);
    bool valid = document.is_object();
    if (valid) {
        for (auto& [key, value] : document.items()) {
            if (!value.is_number_integer()) {
                valid = false;
                break;
            }
            _values[key] = value.get<int>();
        }
    }
    if (!valid) {
        // Entries ahead of the bad one are already copied: {"a": 1, "b": "x"} would otherwise
        // leave a behind.
        _values.clear();
        MoveAside("not a JSON object of integers");
    }
}

void Preferences::MoveAside(const std::string& reason) {
    std::filesystem::path aside = _file;
    aside += ".corrupt";
    std::error_code ignored;
    std::filesystem::rename(_file, aside, ignored);
    log::Error("PREFERENCES: [" + _file.string() + "] is damaged (" + reason +
               "); moved aside, starting empty");
}

void Preferences::Save() const {
    std::error_code ignored;
    std::filesystem::create_directories(_file.parent_path(), ignored);
    // Starts as an object because a default json value dumps as null, which Load would reject once
    // the map is empty.
    nlohmann::json document = nlohmann::json::object();
    for (const auto& [key, value] : _values) {
        document[key] = value;
    }
    WriteFileAtomically(_file, document.dump(2));
}

int Preferences::GetInt(const std::string& key, int fallback) const {
    auto it = _values.find(key);
    return it == _values.end() ? fallback : it->second;
}

void Preferences::SetInt(const std::string& key, int value) {
    _values[key] = value;
    Save();
}

bool Preferences::HasKey(const std::string& key) const {
    return _values.contains(key);
}

void Preferences::DeleteKey(const std::string& key) {
    // Deleting an absent key changes nothing, so the file is not rewritten.
    if (_values.erase(key) > 0) {
        Save();
    }
}

void Preferences::DeleteAll() {
    _values.clear();
    Save();
}

}  // namespace engine
