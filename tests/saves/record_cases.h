#pragma once
// One record of every kind of the save catalogue, with its defaults and filled with values
// that reach the format's corners (negative and extreme ints, multi-byte and long strings,
// many dictionary pairs, null and empty byte arrays).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/saves/records/save_data.h"

namespace saves_test {

struct RecordCase {
    std::string name;
    std::function<std::unique_ptr<Core::VN_SavingSystem_SaveData>()> make;
};

const std::vector<RecordCase>& AllRecordCases();

// Deep equality of two records of any kind (same class and same fields).
bool SameRecord(const Core::VN_SavingSystem_SaveData& a, const Core::VN_SavingSystem_SaveData& b);

}  // namespace saves_test
