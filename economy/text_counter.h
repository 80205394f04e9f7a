#pragma once
// A counter that writes its smoothed value as money text every frame: "$999", "$1.5K", or
// the short form (1.23k, 1M 500k) when abbreviated.

#include <cstdint>
#include <string>

#include "economy/counter_ui.h"
#include "platform/object.h"
#include "ui/generic_text.h"

namespace Core {

class VN_CoinSystem_TextCounter : public VN_Coinsystem_CounterUI {
  public:
    bool abbreviate = false;
    engine::Ref<UISystem::VN_UIComponents_GenericText> counterText;

    void OnUpdateCurrentValue() override;
    // The smoother starts on its target, and the text is written.
    void OnInitCounter() override;
    // Jumps to `target` without gliding and rewrites the text.
    virtual void SetDirectly(std::int32_t target);
    // Writes the rounded current value through counterText (nothing without one).
    virtual void SetText();

    // "$" and the number below 1000 (negative numbers too); else "$", the thousands with at
    // most one decimal (rounded, no point for a whole number) and "K": $1K, $1.5K, $12K.
    static std::string CoinTextMaker(std::int32_t value);
};

}  // namespace Core
