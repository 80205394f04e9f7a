#include "feedback/haptics_setting.h"

#include "platform/engine.h"

namespace feedback {

namespace {
// Until the settings record is in, the choice lives in the preference store, which the save
// wipe clears as well.
constexpr const char* kKey = "Core.SettingsSaveData.VN_SavingSystem_SettingsSaveData.hapticsOn";
}  // namespace

bool ReadHapticsOn() {
    return engine::Engine::Current().preferences().GetInt(kKey, 1) != 0;
}

void WriteHapticsOn(bool on) {
    engine::Engine::Current().preferences().SetInt(kKey, on ? 1 : 0);
}

}  // namespace feedback
