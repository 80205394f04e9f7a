#pragma once
// The value smoother that counters and bars step every frame: the shown value follows a target
// by a critically damped spring (never past a target that stays put), at a constant speed, or
// at once.

#include <cstdint>

#include "platform/resources.h"

namespace Core {

enum class SpeedCalculatorType { SmoothDamp = 0, Linear = 1, Direct = 2 };

class VN_SpeedCalculator {
  public:
    SpeedCalculatorType speedCalculatorType = SpeedCalculatorType::SmoothDamp;
    // Seconds the spring takes to settle, roughly; for SmoothDamp.
    float smoothTime = 0.1f;
    // Value units per second; for Linear.
    float speed = 5;
    float targetValue = 0;

    // The current value jumps to the target and stops.
    void Init();
    // Target and current value become `target`, at rest.
    void Init(float target);
    // One step of the frame's game time.
    void Update();
    // One step of `deltaTime` seconds.
    void Step(float deltaTime);

    float CurrentValue() const { return _currentValue; }
    // Rounded half to even (2.5 gives 2, 3.5 gives 4), held to the 32-bit range.
    std::int32_t CurrentValueInt() const;
    std::int32_t TargetValueInt() const;
    bool IsOnTarget(float error) const;

    // The spring's state, for counters that jump (SetDirectly).
    float currentVelocity() const { return _currentVelocity; }
    void set_currentValue(float value) { _currentValue = value; }
    void set_currentVelocity(float value) { _currentVelocity = value; }

  private:
    void SmoothDampStep(float deltaTime);
    void LinearStep(float deltaTime);

    float _currentValue = 0;
    float _currentVelocity = 0;
    // The spring's state in full precision, for as long as it rounds to the two above.
    double _preciseValue = 0;
    double _preciseVelocity = 0;
};

// "SmoothDamp", "Linear" or "Direct", with smoothTime and speed.
void ReadAsset(const engine::AssetReader& reader, VN_SpeedCalculator& out);

}  // namespace Core
