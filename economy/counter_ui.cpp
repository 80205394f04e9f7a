/*
 * Drives a smoothed number: OnInitCounter can set the target before Init, and each step ends in
 * OnUpdateCurrentValue.
 */
#include "economy/counter_ui.h"

namespace Core {

void VN_Coinsystem_CounterUI::UpdateCurrentValue() {
    speedCalculator.Update();
    OnUpdateCurrentValue();
}

void VN_Coinsystem_CounterUI::Start() {
    OnInitCounter();
    speedCalculator.Init();
}

void VN_Coinsystem_CounterUI::Update() {
    UpdateCurrentValue();
}

}  // namespace Core
