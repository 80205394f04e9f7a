#pragma once
// The bar of the current day: one dot per level of the day, those already won filled, the day's
// number and the next day's at its ends and "DAY n" over it. Placed in the level's UI.

#include "platform/object.h"
#include "ui/bars/dots_bar.h"

namespace engine {
class TextGraphic;
}

namespace Core::UISystem {
class VN_UIComponents_GenericText;
}

namespace BaseProject::DaySystem::UI {

class VN_DaySystem_UI_DaysBar : public ::Core::UISystem::UiDotsBarControl {
  public:
    // Optional, each.
    engine::Ref<engine::TextGraphic> startText;
    engine::Ref<engine::TextGraphic> endText;
    engine::Ref<::Core::UISystem::VN_UIComponents_GenericText> dayPanel;

    // Places the level of the core last loaded in its day afresh and draws the bar for it.
    void Start() override;
    // The texts for the level's day, then one dot per level of that day.
    void InitTheDotsBar(int value) override;
    // Fills the dots of the cached level's day up to and including the level.
    void SetTheCurrentStep(int index) override;
    // Fills the dots of the levels before it in its day.
    void SetTheCurrentStepNotFilled(int levelIndex);
};

}  // namespace BaseProject::DaySystem::UI
