#pragma once
// Reads and writes save records by class and extra id: a record's file name is the full class
// name of its own run-time class followed by the extra id. Every read goes to the file and
// every save replaces it; nothing is cached.

#include <string>

#include "foundation/saves/save_utility.h"

namespace Core {

class VN_SavingSystem_SavingManager {
  public:
    // The record stored under extraId, or a new T (its defaults) when there is none.
    template <class T>
    static T ReadData(const std::string& extraId) {
        return VN_SavingSystem_SaveUtility::LoadFile<T>(std::string(T::kFullTypeName) + extraId);
    }

    // Stores the record under its own class's name, even when saved through a base type.
    template <class T>
    static void SaveData(const T& record, const std::string& extraId) {
        VN_SavingSystem_SaveUtility::SaveFile(std::string(record.FullTypeName()) + extraId, record);
    }
};

}  // namespace Core
