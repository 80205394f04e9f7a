#pragma once
// The save folder and the record files in it, for the running engine: the folder is the
// persistent data folder's "data", a record's file is its name plus ".save". Saves are
// encoded at once and reach the disk from the engine's background writer, at most once a second
// per file and at once on FlushNow(), so a save never holds up a frame; reads see a save still
// on its way as if it were on disk. Records saved while a SaveGroup lives reach the disk
// together (save_group.h).

#include <filesystem>
#include <optional>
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

    // Replaces the file (in the open group, if any). When the save folder could not be made at
    // start-up the save is dropped: that was said once then, and ProblemNow() says it still.
    // A write that fails on its way to disk stays pending and is tried again.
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

    // Starts writing every pending save now, without waiting: on quit, pause, the page being
    // hidden and before a core change.
    static void FlushNow();
    // Returns once every save made so far is on disk (or its write has failed once more).
    static void FlushWrites();
    // Drops the saves still on their way to the save folder (before a wipe).
    static void DiscardPendingWrites();

    // Why progress cannot be saved right now, in words for the player; nothing when it can.
    static std::optional<std::string> ProblemNow();
    // Called by the start-up care when the save folder cannot be made.
    static void MarkFolderUnavailable(std::string reason);

  private:
    // False when the record must be reset to its defaults (the file was damaged).
    static bool LoadInto(const std::filesystem::path& path, Serializable& state);
};

}  // namespace Core
