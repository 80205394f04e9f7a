#pragma once
// Every record class the game saves, with the extra ids it is saved under.

#include <memory>
#include <string_view>
#include <vector>

#include "foundation/saves/records/save_data.h"

namespace Core {

struct SaveRecordKind {
    std::string_view fullTypeName;
    std::unique_ptr<VN_SavingSystem_SaveData> (*make)();
    // The extra ids the game uses; empty when the caller chooses them (photos).
    std::vector<std::string_view> extraIds;
};

const std::vector<SaveRecordKind>& SaveRecordCatalogue();
// nullptr when no record class has that name.
const SaveRecordKind* FindSaveRecordKind(std::string_view fullTypeName);

}  // namespace Core
