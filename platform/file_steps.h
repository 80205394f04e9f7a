#pragma once
// The system calls of crash-safe writes, each passing the fault seam first. Each returns an
// empty string when done, else "<step>: <reason>". Shared by single writes and commits.

#include <filesystem>
#include <string>
#include <string_view>

namespace engine::file_steps {

// Creates or truncates `temp`, writes `bytes` and syncs it; a failure removes `temp`.
std::string WriteAndSync(const std::filesystem::path& temp, std::string_view bytes, bool grouped);
std::string Rename(const std::filesystem::path& from, const std::filesystem::path& to,
                   bool grouped);
// Makes the folder's entries (renames, removals) durable.
std::string SyncFolder(const std::filesystem::path& folder, bool grouped);

}  // namespace engine::file_steps
