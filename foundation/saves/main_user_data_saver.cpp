#include "foundation/saves/main_user_data_saver.h"

#include <filesystem>

#include "foundation/saves/save_utility.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace Core {

namespace {

void CreateFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        engine::log::Error("SAVES: [" + folder.string() +
                           "] cannot be created: " + error.message());
    }
}

}  // namespace

void VN_GameManagement_MainUserDataSaver::CreateDirectoryIfNotExists() {
    CreateFolder(ApplicationDataPathProvider::Path());
}

void VN_GameManagement_MainUserDataSaver::DeleteSaveFilesIfOldVersion(bool deleteSaveData) {
    if (deleteSaveData) {
        DeleteSaveFiles();
    }
}

void VN_GameManagement_MainUserDataSaver::DeleteSaveFiles() {
    engine::Engine::Current().preferences().DeleteAll();
    std::filesystem::path folder = ApplicationDataPathProvider::Path();
    // A save still on its way would bring its file back after the wipe.
    VN_SavingSystem_SaveUtility::DiscardPendingWrites();
    std::error_code error;
    std::filesystem::remove_all(folder, error);
    if (error) {
        engine::log::Error("SAVES: [" + folder.string() +
                           "] cannot be deleted: " + error.message());
    }
    CreateFolder(folder);
}

}  // namespace Core
