#pragma once
// The game's way to its save records (a manager of which one instance exists). Both
// operations are static and forward to the saving manager; no instance is needed.

#include <string>

#include "foundation/saves/saving_manager.h"
#include "foundation/singleton.h"

namespace Core {

class VN_DataControl_UserDataController
    : public VN_Patterns_SingletonMono<VN_DataControl_UserDataController> {
  public:
    static constexpr std::string_view kFullTypeName = "Core.VN_DataControl_UserDataController";

    template <class T>
    static T ReadData(const std::string& extraId) {
        return VN_SavingSystem_SavingManager::ReadData<T>(extraId);
    }
    template <class T>
    static void SaveData(const T& record, const std::string& extraId) {
        VN_SavingSystem_SavingManager::SaveData(record, extraId);
    }
};

}  // namespace Core
