#pragma once
// The save folder and the record files in it, for the running engine: the folder is the
// persistent data folder's "data", a record's file is its name plus ".save". Saves are
// encoded at once and reach the disk from the engine's background writer, so a save never
// holds up a frame; reads see a save still on its way as if it were on disk.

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

    // Replaces the file; throws SaveWriteError when the save folder does not exist. A write
    // that fails on its way to disk is logged with the path.
    static void SaveFile(const std::string& fileName, const Serializable& state);

    // The stored record, or a new T when the file is missing or damaged (see ReadRecordFile).
    template <class T>
    static T LoadFile(const std::string& fileName) {
        T state;
        if (!LoadInto(GetFilePath(fileName), state)) {
            state = T();
        }
        return state;
    }

    // Returns once every save made so far is on disk.
    static void FlushWrites();
    // Drops the saves still on their way to the save folder (before a wipe).
    static void DiscardPendingWrites();

  private:
    // False when the record must be reset to its defaults (the file was damaged).
    static bool LoadInto(const std::filesystem::path& path, Serializable& state);
};

}  // namespace Core
