/*
 * Holds one process-wide hook behind a mutex. The write steps ask it through FileFault before they
 * touch the disk, and name a failed step with NameOf.
 */
#include "platform/file_faults.h"

#include <memory>
#include <mutex>

namespace engine {

namespace {
std::mutex& HookMutex() {
    static std::mutex mutex;
    return mutex;
}
// Shared, so a hook keeps its own state across calls while it may be replaced meanwhile.
std::shared_ptr<FileFaultHook>& Hook() {
    static std::shared_ptr<FileFaultHook> hook;
    return hook;
}
}  // namespace

const char* NameOf(FileStep step) {
    switch (step) {
        case FileStep::Open:
            return "open";
        case FileStep::Write:
            return "write";
        case FileStep::Sync:
            return "sync";
        case FileStep::Rename:
            return "rename";
        case FileStep::SyncFolder:
            return "sync folder";
    }
    return "?";
}

void SetFileFaultHook(FileFaultHook hook) {
    std::lock_guard lock(HookMutex());
    // An empty function is stored as null; wrapped in a pointer it would pass the test in
    // FileFault and throw when called.
    Hook() = hook ? std::make_shared<FileFaultHook>(std::move(hook)) : nullptr;
}

int FileFault(FileStep step, const std::filesystem::path& path, bool grouped) {
    std::shared_ptr<FileFaultHook> hook;
    {
        // The lock covers only the copying of the pointer, so a running hook may itself call
        // SetFileFaultHook without a deadlock.
        std::lock_guard lock(HookMutex());
        hook = Hook();
    }
    return hook ? (*hook)(step, path, grouped) : 0;
}

}  // namespace engine
