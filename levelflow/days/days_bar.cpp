/*
 * Draws one day's progress from the days manager's cache. Start must refresh that cache first,
 * since every later lookup returns the cached day whatever index it is given; the dots are then
 * laid out before they are filled.
 */
#include "levelflow/days/days_bar.h"

#include <string>

#include "foundation/progression/progression_manager.h"
#include "levelflow/days/days_data_manager.h"
#include "platform/ui/text.h"
#include "ui/generic_text.h"

namespace BaseProject::DaySystem::UI {

namespace {

VN_DaySystem_DaysDataManager& Days() {
    return *VN_DaySystem_DaysDataManager::Instance();
}

}  // namespace

void VN_DaySystem_UI_DaysBar::Start() {
    int levelIndex = ::Core::VN_ProgressionSystem_ProgressionManager::CurrentCoreProgression();
    Days().Init(levelIndex);
    InitTheDotsBar(levelIndex);
    SetTheCurrentStepNotFilled(levelIndex);
}

void VN_DaySystem_UI_DaysBar::InitTheDotsBar(int value) {
    VN_DaySystem_DaysDataManager::DayData data = Days().GetDaysData(value);
    if (startText) {
        startText->set_text(std::to_string(data.dayIndex));
    }
    if (endText) {
        endText->set_text(std::to_string(data.dayIndex + 1));
    }
    if (dayPanel) {
        dayPanel->SetText("DAY " + std::to_string(data.dayIndex));
    }
    UiDotsBarControl::InitTheDotsBar(data.numberOfLevelInDay);
}

void VN_DaySystem_UI_DaysBar::SetTheCurrentStep(int /*index*/) {
    // The 0 is a filler: once Start has run, the cache answers for its own level.
    UiDotsBarControl::SetTheCurrentStep(Days().GetDaysData(0).indexInsideTheDay);
}

void VN_DaySystem_UI_DaysBar::SetTheCurrentStepNotFilled(int levelIndex) {
    // Positions count from 1, so a day's third level gives 2 and its first gives 0.
    UiDotsBarControl::SetTheCurrentStep(Days().GetDaysData(levelIndex).indexInsideTheDay - 1);
}

}  // namespace BaseProject::DaySystem::UI
