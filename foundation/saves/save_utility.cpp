/*
 * Routes each record between its caller, the open save group and the background writer. A save is
 * encoded on the spot, then goes into the group's map when a group is open, otherwise straight to
 * the writer. A load looks in the reverse order of age: group, writer, disk. An unavailable
 * folder, kept as engine-wide status, turns saves into no-ops and leaves loads at their defaults.
 */
#include "foundation/saves/save_utility.h"

#include "foundation/saves/codec/record_codec.h"
#include "foundation/saves/open_save_group.h"
#include "platform/background_file_writer.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace Core {

namespace {

engine::BackgroundFileWriter& Writer() {
    return engine::Engine::Current().Subsystem<engine::BackgroundFileWriter>();
}

// Set when the save folder could not be made: saving is off for the run.
struct SaveFolderStatus {
    explicit SaveFolderStatus(engine::Engine&) {}
    std::optional<std::string> unavailable;
};

SaveFolderStatus& FolderStatus() {
    return engine::Engine::Current().Subsystem<SaveFolderStatus>();
}

// "open: No space left on device" -> "No space left on device".
std::string Reason(const std::string& error) {
    // Cuts at the last ": ", so "a: b: c" gives "c"; the 2 skips the colon and the space.
    std::size_t colon = error.rfind(": ");
    return colon == std::string::npos ? error : error.substr(colon + 2);
}

}  // namespace

std::filesystem::path ApplicationDataPathProvider::Path() {
    return engine::Engine::Current().persistentDataPath() / FolderName;
}

std::filesystem::path VN_SavingSystem_SaveUtility::GetFilePath(const std::string& fileName) {
    return ApplicationDataPathProvider::Path() / (fileName + ".save");
}

void VN_SavingSystem_SaveUtility::SaveFile(const std::string& fileName, const Serializable& state) {
    if (FolderStatus().unavailable) {
        return;
    }
    std::filesystem::path path = GetFilePath(fileName);
    OpenSaveGroup& group = engine::Engine::Current().Subsystem<OpenSaveGroup>();
    if (group.depth > 0) {
        // Keyed by path, so a second save of the same record within the group replaces the first
        // and only the latest bytes are committed.
        group.files[path] = EncodeRecord(state);
        return;
    }
    Writer().Write(path, EncodeRecord(state));
}

bool VN_SavingSystem_SaveUtility::LoadInto(const std::filesystem::path& path, Serializable& state) {
    if (FolderStatus().unavailable) {
        return true;  // no folder, no records: the defaults stand
    }
    // The group comes first because its bytes are newer than those the writer may still hold for
    // this path: while a group is open, SaveFile adds nothing to the writer.
    std::optional<std::string> pending =
        engine::Engine::Current().Subsystem<OpenSaveGroup>().Find(path);
    if (!pending) {
        pending = Writer().Pending(path);
    }
    if (pending) {
        DecodeRecordBytes(*pending, state);  // our own encoding of a record of this class
        return true;
    }
    // A missing file counts as success, as the state still holds the defaults LoadFile built it
    // with. Only damage returns false, which makes LoadFile replace the state with a new one.
    return ReadRecordFile(path, state) != SaveFileStatus::Damaged;
}

void VN_SavingSystem_SaveUtility::FlushNow() {
    Writer().FlushNow();
}

void VN_SavingSystem_SaveUtility::FlushWrites() {
    Writer().Flush();
}

void VN_SavingSystem_SaveUtility::DiscardPendingWrites() {
    Writer().Discard(ApplicationDataPathProvider::Path());
}

std::optional<std::string> VN_SavingSystem_SaveUtility::ProblemNow() {
    if (const std::optional<std::string>& unavailable = FolderStatus().unavailable) {
        return *unavailable;
    }
    engine::BackgroundFileWriter::Health health = Writer().health();
    // The writer belongs to the whole engine, so a failure counts here only when the failing file
    // lies directly in the save folder.
    if (health.failing && health.path.parent_path() == ApplicationDataPathProvider::Path()) {
        return "Progress cannot be saved: " + Reason(health.error);
    }
    return std::nullopt;
}

void VN_SavingSystem_SaveUtility::MarkFolderUnavailable(std::string reason) {
    FolderStatus().unavailable = std::move(reason);
}

}  // namespace Core
