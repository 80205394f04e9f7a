#pragma once
// Whole-file reads and crash-safe writes.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The file's bytes, or nothing when it does not exist or cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

// Writes to a temporary file in the same folder, flushes it to disk and renames it over
// `path`, so a crash leaves either the old or the new contents, never half of them.
// Returns false (and logs why) when any step fails; the old file is then untouched.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// Hears of every file WriteFileAtomically has put in place, after the rename. Backends whose
// files live in memory until flushed (the browser's IndexedDB folder) schedule the flush here.
// Listeners run on the writing thread, in the order added. Returns an id for removal.
int AddFileWriteListener(std::function<void(const std::filesystem::path&)> listener);
void RemoveFileWriteListener(int id);

}  // namespace engine
