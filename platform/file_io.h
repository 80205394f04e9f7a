#pragma once
// Whole-file reads, bounded reads of files that must be regular, and crash-safe writes.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The file's bytes, or nothing when it does not exist or cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

// What a bounded read found.
struct FileRead {
    enum class Outcome { Read, Missing, Refused };
    Outcome outcome = Outcome::Missing;
    std::string bytes;   // Read
    std::string reason;  // Refused: why, for the log
};

// Reads a regular file of at most `maxBytes`, never blocking: a FIFO, device or folder in its
// place, a larger file, a symbolic link to nothing or a loop of links is Refused with the
// reason. Only a name that is not there at all is Missing.
FileRead ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes);

// Writes to path + ".tmp", flushes it to disk, renames it over `path` and syncs the folder, so
// a crash leaves either the old or the new contents, never half of them. Returns an empty
// string when done, else what failed ("rename: No space left on device"); logs nothing. The
// old file is untouched by a failure.
std::string TryWriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);
// The same, logging the failure; false when it failed.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// Hears of every file a crash-safe write has put in place, after the rename. Backends whose
// files live in memory until flushed (the browser's IndexedDB folder) schedule the flush here.
// Listeners run on the writing thread, in the order added. Returns an id for removal.
int AddFileWriteListener(std::function<void(const std::filesystem::path&)> listener);
void RemoveFileWriteListener(int id);
// Tells the listeners that `path` was put in place (for the commits of file_commit.h).
void NotifyFileWritten(const std::filesystem::path& path);

}  // namespace engine
