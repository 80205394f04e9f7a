#include "foundation/saves/main_user_data_saver.h"

#include <filesystem>

#include "foundation/saves/save_utility.h"
#include "platform/engine.h"
#include "platform/file_commit.h"
#include "platform/log.h"

namespace Core {

namespace {

// False (said once, with where and why) when the folder is not there and cannot be made.
bool CreateFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error && std::filesystem::is_directory(folder, error)) {
        return true;
    }
    std::string why = error ? error.message() : "a file is in the way";
    engine::log::Error("SAVES: [" + folder.string() + "] cannot be created (" + why +
                       "); progress will not be saved");
    VN_SavingSystem_SaveUtility::MarkFolderUnavailable(
        "Progress will not be saved: " + folder.string() + " cannot be created (" + why + ")");
    return false;
}

// A commit cut short by a crash is finished (or, torn, dropped) before any record is read.
void Recover(const std::filesystem::path& folder) {
    engine::FolderRecovery recovery = engine::RecoverFolder(folder);
    if (!recovery.journalError.empty()) {
        engine::log::Error("SAVES: [" + folder.string() + "] an unfinished commit cannot be " +
                           "finished: " + recovery.journalError);
    }
    if (recovery.filesRolledForward > 0) {
        engine::log::Info("SAVES: [" + folder.string() +
                          "] finished a commit cut short (files put in place: " +
                          std::to_string(recovery.filesRolledForward) + ")");
    }
    if (recovery.journalDiscarded) {
        engine::log::Info("SAVES: [" + folder.string() +
                          "] dropped a torn commit journal; the files before it stand");
    }
    if (recovery.staleTempsRemoved > 0) {
        engine::log::Info("SAVES: [" + folder.string() + "] removed " +
                          std::to_string(recovery.staleTempsRemoved) + " stale temporary files");
    }
}

}  // namespace

void VN_GameManagement_MainUserDataSaver::CreateDirectoryIfNotExists() {
    std::filesystem::path folder = ApplicationDataPathProvider::Path();
    if (!CreateFolder(folder)) {
        return;
    }
    Recover(folder);
    // What is still on its way goes to disk as the game ends.
    engine::Engine::Current().AddQuittingListener([] { VN_SavingSystem_SaveUtility::FlushNow(); });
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
