#pragma once
// What the save tools see in a save folder: each record file as ok (with its record), missing,
// damaged (with the reason) or out of range (well formed, with values no play makes, named).
// Looking changes nothing on disk: a damaged file stays put.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "foundation/saves/records/save_data.h"
#include "foundation/saves/saved_ranges.h"

namespace Core {

struct SaveFileReport {
    enum class Status { Ok, Missing, Damaged, OutOfRange };

    std::filesystem::path path;
    Status status = Status::Missing;
    std::string className;                             // Ok, OutOfRange: the record's class
    std::string extraId;                               // Ok, OutOfRange: the rest of the name
    std::string error;                                 // Damaged: why; OutOfRange: the values
    std::unique_ptr<VN_SavingSystem_SaveData> record;  // Ok, OutOfRange
};

const char* StatusName(SaveFileReport::Status status);

SaveFileReport InspectSaveFile(const std::filesystem::path& file, const SaveLimits& limits = {});

// The files the game saves under its fixed extra ids (missing ones included) and every other
// ".save" file of the folder, ordered by file name.
std::vector<SaveFileReport> InspectSaveFolder(const std::filesystem::path& folder,
                                              const SaveLimits& limits = {});

}  // namespace Core
