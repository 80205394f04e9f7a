#pragma once
// One record file on disk: read with damage handling, written crash-safely. Works on any
// folder, so the save tools can use it without a running engine.

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "foundation/saves/records/serializable.h"

namespace Core {

enum class SaveFileStatus { Loaded, Missing, Damaged };

// No record comes near this (a photo record is the largest); a larger file is refused unread.
inline constexpr std::size_t kMaxRecordFileBytes = 8u << 20;

// A save that could not be written; the old file, if any, is untouched.
class SaveWriteError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Fills `record` from the file at `path`. Missing: nothing happens, it is not an error.
// Damaged (unreadable, not a regular file, a link to nothing or a loop, larger than
// kMaxRecordFileBytes, or not a stream of record's class): the file is moved aside to
// path + ".corrupt" (replacing an older one) so the evidence survives and the next save starts
// clean, the error is logged with the path, and `record` must be reset by the caller.
SaveFileStatus ReadRecordFile(const std::filesystem::path& path, Serializable& record);
// The same, for bytes that are not in the file yet (a write still on its way to disk).
void DecodeRecordBytes(const std::string& bytes, Serializable& record);

// Writes the record to a temporary file beside `path`, flushes it and renames it over `path`,
// so a crash leaves the old record or the new one, never half of one. Throws SaveWriteError.
void WriteRecordFile(const std::filesystem::path& path, const Serializable& record);

}  // namespace Core
