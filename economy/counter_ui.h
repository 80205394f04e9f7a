#pragma once
// The base of counters on the screen: a number that glides to its target through a value
// smoother, set up on the counter's first frame and stepped every frame after.

#include "economy/speed_calculator.h"
#include "platform/component.h"

namespace Core {

class VN_Coinsystem_CounterUI : public engine::Component {
  public:
    VN_SpeedCalculator speedCalculator;

    // Steps the smoother, then OnUpdateCurrentValue.
    virtual void UpdateCurrentValue();
    // What a counter does with the stepped value; nothing here.
    virtual void OnUpdateCurrentValue() {}
    // Sets the counter up on its first frame; nothing here.
    virtual void OnInitCounter() {}

    // OnInitCounter, then the smoother starts on its target.
    void Start() override;
    void Update() override;
};

}  // namespace Core
