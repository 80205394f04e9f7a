#pragma once
// What the save tools see in a save folder: each record file as ok (with its record), missing
// or damaged (with the reason). Looking changes nothing on disk: a damaged file stays put.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "foundation/saves/records/save_data.h"

namespace Core {

struct SaveFileReport {
    enum class Status { Ok, Missing, Damaged };

    std::filesystem::path path;
    Status status = Status::Missing;
    std::string className;                             // Ok: the record's class
    std::string extraId;                               // Ok: the rest of the file name
    std::string error;                                 // Damaged: why
    std::unique_ptr<VN_SavingSystem_SaveData> record;  // Ok
};

const char* StatusName(SaveFileReport::Status status);

SaveFileReport InspectSaveFile(const std::filesystem::path& file);

// The files the game saves under its fixed extra ids (missing ones included) and every other
// ".save" file of the folder, ordered by file name.
std::vector<SaveFileReport> InspectSaveFolder(const std::filesystem::path& folder);

}  // namespace Core
