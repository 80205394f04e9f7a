/*
 * Counts progress in two saved records, one for the main progression and one holding a number per
 * core name. The main number is loaded once at set-up, lives in memory and is written out at each
 * change, whereas the core numbers are read from the save data at every query and need no
 * instance. A progression event raises both, and a status event is answered from memory. Counts
 * are kept from going below 0 on reading and from overflowing on raising.
 */
#include "foundation/progression/progression_manager.h"

#include <limits>

#include "foundation/data_control/game_data_controller.h"
#include "foundation/events/progression_events.h"
#include "foundation/progression/requested_core.h"
#include "foundation/saves/records/progression_save_data.h"
#include "foundation/saves/user_data_controller.h"
#include "foundation/utility.h"
#include "platform/debug.h"

namespace Core {

using Events::VN_Events_Progression_ProgressionStatusEvent;
using Events::ProgressionEvents::VN_Events_Progression_ProgressionEvent;

namespace {

// A saved progression below 0 cannot come from play; read it as a fresh start.
int NotNegative(int value, std::string_view record, const std::string& what) {
    if (value >= 0) {
        return value;
    }
    Debug::LogError("PROGRESSION: [" + std::string(record) + "] " + what + " is " +
                    std::to_string(value) + "; read as 0");
    // Only the returned value is corrected; the record keeps the negative number until something
    // saves over it.
    return 0;
}

// One more, stopping at the top of the range instead of wrapping to negative.
int OneMore(int value) {
    // Without the stop, a count past 2147483647 would overflow, and a negative result would be
    // read back as 0, losing the progress.
    return value < std::numeric_limits<int>::max() ? value + 1 : value;
}

}  // namespace

int VN_ProgressionSystem_ProgressionManager::GetProgressionForCore(const std::string& coreName,
                                                                   int defaultProgression) {
    auto record =
        VN_DataControl_UserDataController::ReadData<VN_ProgressionSystem_CoreProgressionsSaveData>(
            "");
    const std::int32_t* saved = record.coreProgressions.Find(coreName);
    if (!saved) {
        // A core with no entry is told apart from one saved as 0, and the default is handed back
        // unchecked, even if negative.
        return defaultProgression;
    }
    return NotNegative(*saved, VN_ProgressionSystem_CoreProgressionsSaveData::kFullTypeName,
                       "progression of \"" + coreName + "\"");
}

void VN_ProgressionSystem_ProgressionManager::SaveProgressionForCore(const std::string& coreName,
                                                                     int coreProgression) {
    auto record =
        VN_DataControl_UserDataController::ReadData<VN_ProgressionSystem_CoreProgressionsSaveData>(
            "");
    // The whole record is read first and written back with one entry changed, so the other cores
    // keep their numbers. The value is not checked here; a negative one is stored and later read
    // as 0.
    record.coreProgressions[coreName] = coreProgression;
    VN_DataControl_UserDataController::SaveData(record, "");
}

int VN_ProgressionSystem_ProgressionManager::CurrentCoreProgression() {
    return GetProgressionForCore(VN_ProgressionSystem_RequestedCore::Name(), 0);
}

void VN_ProgressionSystem_ProgressionManager::MakeProgression() {
    // The funnel's main table always has a step (refused when read otherwise).
    const auto& steps =
        VN_DataControl_GameDataController::Instance()->MainScenesData().progressionDatas;
    // The step must be picked before the main progression goes up, or the win would count for the
    // next step's core. With main progression 7 and that core at 3, the saved numbers become 8 and
    // 4.
    const std::string& coreName =
        VN_Utility_CollectionHelper::GetModularItem(steps, _mainProgression).core.Name();
    SaveProgressionForCore(coreName, OneMore(GetProgressionForCore(coreName, 0)));
    SetMainProgression(OneMore(_mainProgression));
}

void VN_ProgressionSystem_ProgressionManager::MakeProgressionForCore(const std::string& coreName) {
    // A core without an entry starts from 0 and is saved as 1, and so is one whose saved number
    // was negative.
    SaveProgressionForCore(coreName, OneMore(GetProgressionForCore(coreName, 0)));
}

void VN_ProgressionSystem_ProgressionManager::SetMainProgression(int mainProgression) {
    // The member has to be set before the save, because SaveMainProgression writes whatever it
    // holds.
    _mainProgression = mainProgression;
    SaveMainProgression();
}

void VN_ProgressionSystem_ProgressionManager::SaveMainProgression() {
    VN_ProgressionSystem_MainProgressionSaveData record;
    record.mainProgression = _mainProgression;
    VN_DataControl_UserDataController::SaveData(record, "");
}

void VN_ProgressionSystem_ProgressionManager::ClearProgressions() {
    // Both records are replaced by default-constructed ones. The number in memory is left alone,
    // so a SaveMainProgression before the next set-up writes it back.
    VN_DataControl_UserDataController::SaveData(VN_ProgressionSystem_CoreProgressionsSaveData{},
                                                "");
    VN_DataControl_UserDataController::SaveData(VN_ProgressionSystem_MainProgressionSaveData{}, "");
}

void VN_ProgressionSystem_ProgressionManager::GetProgressionStatus(
    Events::ProgressionStatusEventArgs& eventArgs) {
    // The answer travels back to the sender through the argument object, which is passed by
    // reference.
    eventArgs.levelIndex = _mainProgression;
}

void VN_ProgressionSystem_ProgressionManager::SetUpInstance() {
    auto record =
        VN_DataControl_UserDataController::ReadData<VN_ProgressionSystem_MainProgressionSaveData>(
            "");
    _mainProgression =
        NotNegative(record.mainProgression,
                    VN_ProgressionSystem_MainProgressionSaveData::kFullTypeName, "mainProgression");
    dontDestroyOnLoad = true;
    // Subscribing comes after the load, so that neither handler can run on the initial 0 and save
    // a count built on it.
    SubscribeEvents();
}

void VN_ProgressionSystem_ProgressionManager::SubscribeEvents() {
    VN_Events_Progression_ProgressionEvent::Subscribe(
        this, &VN_ProgressionSystem_ProgressionManager::MakeProgression);
    VN_Events_Progression_ProgressionStatusEvent::Subscribe(
        this, &VN_ProgressionSystem_ProgressionManager::GetProgressionStatus);
}

void VN_ProgressionSystem_ProgressionManager::UnsubscribeEvents() {
    // Has to mirror SubscribeEvents, with the same object and methods; an event added there needs
    // its counterpart here.
    VN_Events_Progression_ProgressionEvent::Unsubscribe(
        this, &VN_ProgressionSystem_ProgressionManager::MakeProgression);
    VN_Events_Progression_ProgressionStatusEvent::Unsubscribe(
        this, &VN_ProgressionSystem_ProgressionManager::GetProgressionStatus);
}

void VN_ProgressionSystem_ProgressionManager::OnDisable() {
    UnsubscribeEvents();
}

}  // namespace Core
