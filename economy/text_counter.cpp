/*
 * Turns the smoother's value into text: each update, start or jump ends in SetText, which picks
 * one of two formats.
 */
#include "economy/text_counter.h"

#include "economy/abbreviation_utility.h"
#include "economy/money_text.h"

namespace Core {

void VN_CoinSystem_TextCounter::OnUpdateCurrentValue() {
    SetText();
}

void VN_CoinSystem_TextCounter::OnInitCounter() {
    speedCalculator.Init();
    SetText();
}

// Init sets target and current value together, so the next step has no gap to close.
void VN_CoinSystem_TextCounter::SetDirectly(std::int32_t target) {
    speedCalculator.set_currentVelocity(0);
    speedCalculator.Init(static_cast<float>(target));
    SetText();
}

void VN_CoinSystem_TextCounter::SetText() {
    UISystem::VN_UIComponents_GenericText* text = counterText.get();
    if (!text) {
        return;
    }
    // Rounding comes before formatting, so 999.6 becomes 1000 and reads "$1K".
    std::int32_t n = speedCalculator.CurrentValueInt();
    text->SetText(abbreviate
                      ? VN_Coinsystem_AbbreviationUtility::AbbreviateNumber(static_cast<float>(n))
                      : CoinTextMaker(n));
}

std::string VN_CoinSystem_TextCounter::CoinTextMaker(std::int32_t value) {
    return Money::PlainText(value);
}

}  // namespace Core
