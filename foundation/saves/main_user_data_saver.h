#pragma once
// Start-up care of the save folder: create it, and wipe every save when the development
// settings ask for it.

namespace Core {

class VN_GameManagement_MainUserDataSaver {
  public:
    static void CreateDirectoryIfNotExists();
    // Wipes when `deleteSaveData` (the development setting of that name) is true.
    static void DeleteSaveFilesIfOldVersion(bool deleteSaveData);
    // Clears the preference store, deletes the save folder with everything in it and creates
    // it again, empty: every record then reads as its defaults.
    static void DeleteSaveFiles();
};

}  // namespace Core
