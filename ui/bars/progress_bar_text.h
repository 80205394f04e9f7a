#pragma once
// A percentage beside a progress bar: every frame the text shows one fill's current value as
// a whole percent, rounded half to even ("12%" at 0.125).

#include <string>

#include "platform/object.h"
#include "ui/ui_element.h"

namespace Core::UISystem {

class VN_UIComponents_GenericText;
class VN_UIComponents_ProgressBar;

// "12%" for 12.5, "14%" for 13.5: the bar's own rounding, half to even.
std::string PercentHalfToEven(float percent);

class VN_UIComponents_ProgressBarText : public VN_UISystem_UIElement {
  public:
    engine::Ref<VN_UIComponents_ProgressBar> progressBar;
    engine::Ref<VN_UIComponents_GenericText> text;
    // Which fill of the bar it reports.
    int index = 0;

    void Update() override;
};

}  // namespace Core::UISystem
