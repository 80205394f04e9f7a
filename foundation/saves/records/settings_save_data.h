/*
 * Declares a save record of two separate flags, whose in-class defaults describe a player who has
 * changed nothing.
 */
#pragma once
// The player's settings: sound muted, vibrations on.

#include "foundation/saves/records/save_data.h"

namespace Core::SettingsSaveData {

class VN_SavingSystem_SettingsSaveData
    : public ::Core::SaveRecord<VN_SavingSystem_SettingsSaveData> {
  public:
    static constexpr std::string_view kFullTypeName =
        "Core.SettingsSaveData.VN_SavingSystem_SettingsSaveData";
    bool isMute = false;
    // Starts true where isMute starts false because the senses are opposite: this flag turns
    // something on, the other turns something off.
    bool hapticsOn = true;

    template <class Self, class Visitor>
    static void Fields(Self& self, Visitor& v) {
        v.Field("isMute", self.isMute);
        v.Field("hapticsOn", self.hapticsOn);
    }
    bool operator==(const VN_SavingSystem_SettingsSaveData&) const = default;
};

}  // namespace Core::SettingsSaveData
