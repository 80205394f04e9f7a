#pragma once
// The save folder and the record files in it, for the running engine: the folder is the
// persistent data folder's "data", a record's file is its name plus ".save".

#include <filesystem>
#include <string>
#include <string_view>

#include "foundation/saves/save_file.h"

namespace Core {

class ApplicationDataPathProvider {
  public:
    static constexpr std::string_view FolderName = "data";
    // The running engine's persistent data folder, then "data".
    static std::filesystem::path Path();
};

class VN_SavingSystem_SaveUtility {
  public:
    // The save folder combined with fileName + ".save".
    static std::filesystem::path GetFilePath(const std::string& fileName);

    // Replaces the file; throws SaveWriteError when it cannot be written.
    static void SaveFile(const std::string& fileName, const Serializable& state) {
        WriteRecordFile(GetFilePath(fileName), state);
    }

    // The stored record, or a new T when the file is missing or damaged (see ReadRecordFile).
    template <class T>
    static T LoadFile(const std::string& fileName) {
        T state;
        if (ReadRecordFile(GetFilePath(fileName), state) == SaveFileStatus::Damaged) {
            state = T();
        }
        return state;
    }
};

}  // namespace Core
