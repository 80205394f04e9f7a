#pragma once
// Reads and writes the settings record under the empty extra id.

#include "foundation/saves/records/settings_save_data.h"
#include "foundation/saves/saving_manager.h"

namespace Core::SettingsSaveData {

class VN_SavingSystem_SettingsSaveHelper {
  public:
    static VN_SavingSystem_SettingsSaveData GetSettingsSaveData() {
        return ::Core::VN_SavingSystem_SavingManager::ReadData<VN_SavingSystem_SettingsSaveData>(
            "");
    }
    static void SaveSettingsSaveData(const VN_SavingSystem_SettingsSaveData& record) {
        ::Core::VN_SavingSystem_SavingManager::SaveData(record, "");
    }
};

}  // namespace Core::SettingsSaveData
