/*
 * Counts the live groups in the engine's OpenSaveGroup, which holds encoded records by path while
 * that count is above zero; the destructor that brings it back to zero takes the whole map and
 * passes it to the background writer in one WriteTogether call.
 */
#include "foundation/saves/save_group.h"

#include <exception>
#include <vector>

#include "foundation/saves/open_save_group.h"
#include "platform/background_file_writer.h"
#include "platform/engine.h"

namespace Core {

namespace {
OpenSaveGroup& Open() {
    return engine::Engine::Current().Subsystem<OpenSaveGroup>();
}
}  // namespace

SaveGroup::SaveGroup() : _exceptionsAtStart(std::uncaught_exceptions()) {
    ++Open().depth;
}

SaveGroup::~SaveGroup() {
    OpenSaveGroup& open = Open();
    if (--open.depth > 0) {
        return;
    }
    std::map<std::filesystem::path, std::string> files = std::move(open.files);
    open.files.clear();
    // Comparing with the count taken at construction, not with zero, lets a group opened during
    // stack unwinding still commit when it ends normally.
    if (std::uncaught_exceptions() > _exceptionsAtStart || files.empty()) {
        return;  // a step left half done is not saved
    }
    std::vector<engine::FileWrite> writes;
    for (auto& [path, bytes] : files) {
        writes.push_back({path, std::move(bytes)});
    }
    engine::Engine::Current().Subsystem<engine::BackgroundFileWriter>().WriteTogether(
        std::move(writes));
}

}  // namespace Core
