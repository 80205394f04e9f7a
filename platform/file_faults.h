#pragma once
// A seam in the file layer for trials of failing disks and crashes: a hook asked before each
// step of a crash-safe write. Empty (the default) means every step goes to the system as is.

#include <filesystem>
#include <functional>

namespace engine {

enum class FileStep { Open, Write, Sync, Rename, SyncFolder };

// "open", "write", "sync", "rename", "sync folder".
const char* NameOf(FileStep step);

// Returns 0 to let the step run, or an errno value to fail it as if the system had (ENOSPC,
// EROFS, ...). A hook may also end the process there, to leave a write half done. `grouped`
// tells the steps of a commit of several files from those of a single file. Process-wide,
// as the files are; set it before writes start and clear it with an empty function.
using FileFaultHook =
    std::function<int(FileStep step, const std::filesystem::path& path, bool grouped)>;
void SetFileFaultHook(FileFaultHook hook);

// What the hook says of this step (0 when there is none).
int FileFault(FileStep step, const std::filesystem::path& path, bool grouped);

}  // namespace engine
