#include "foundation/saves/save_utility.h"

#include "foundation/saves/codec/record_codec.h"
#include "platform/background_file_writer.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace Core {

namespace {
engine::BackgroundFileWriter& Writer() {
    return engine::Engine::Current().Subsystem<engine::BackgroundFileWriter>();
}
}  // namespace

std::filesystem::path ApplicationDataPathProvider::Path() {
    return engine::Engine::Current().persistentDataPath() / FolderName;
}

std::filesystem::path VN_SavingSystem_SaveUtility::GetFilePath(const std::string& fileName) {
    return ApplicationDataPathProvider::Path() / (fileName + ".save");
}

void VN_SavingSystem_SaveUtility::SaveFile(const std::string& fileName, const Serializable& state) {
    std::filesystem::path path = GetFilePath(fileName);
    std::error_code error;
    if (!std::filesystem::is_directory(path.parent_path(), error)) {
        std::string message = "SAVES: [" + path.string() + "] could not be written: no such folder";
        engine::log::Error(message);
        throw SaveWriteError(message);
    }
    Writer().Write(path, EncodeRecord(state));
}

bool VN_SavingSystem_SaveUtility::LoadInto(const std::filesystem::path& path, Serializable& state) {
    if (std::optional<std::string> pending = Writer().Pending(path)) {
        DecodeRecordBytes(*pending, state);  // our own encoding of a record of this class
        return true;
    }
    return ReadRecordFile(path, state) != SaveFileStatus::Damaged;
}

void VN_SavingSystem_SaveUtility::FlushWrites() {
    Writer().Flush();
}

void VN_SavingSystem_SaveUtility::DiscardPendingWrites() {
    Writer().Discard(ApplicationDataPathProvider::Path());
}

}  // namespace Core
