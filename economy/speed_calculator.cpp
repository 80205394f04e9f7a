#include "economy/speed_calculator.h"

#include <cmath>

#include "economy/money_math.h"
#include "platform/clock.h"

namespace Core {

void VN_SpeedCalculator::Init() {
    _currentValue = targetValue;
    _currentVelocity = 0;
}

void VN_SpeedCalculator::Init(float target) {
    targetValue = target;
    Init();
}

void VN_SpeedCalculator::Update() {
    Step(engine::Time::deltaTime());
}

void VN_SpeedCalculator::Step(float deltaTime) {
    switch (speedCalculatorType) {
        case SpeedCalculatorType::SmoothDamp:
            return SmoothDampStep(deltaTime);
        case SpeedCalculatorType::Linear:
            return LinearStep(deltaTime);
        case SpeedCalculatorType::Direct:
            _currentValue = targetValue;
            return;
    }
}

namespace {

// The spring runs on doubles: in floats its last steps near the target shrink below what a
// float can tell apart, and the value would hang a few units in the last place short of the
// target for good. The double stands for the float as long as nobody else changed the float.
double Precise(double kept, float shown) {
    return static_cast<float>(kept) == shown ? kept : shown;
}

}  // namespace

// The exact solution of a critically damped spring over the step, x'' = -w^2 x - 2w x', with
// x the offset from the target and w = 2 / smoothTime. Started at rest it closes in without
// ever crossing the target; started towards the target faster than the spring would go (the
// target moved), it could cross, so a step that would cross lands on the target at rest.
void VN_SpeedCalculator::SmoothDampStep(float deltaTime) {
    if (!(deltaTime > 0)) {
        return;
    }
    double omega = 2.0 / std::fmax(smoothTime, 1e-4f);
    double offset = Precise(_preciseValue, _currentValue) - targetValue;
    double velocity = Precise(_preciseVelocity, _currentVelocity);
    double t = deltaTime;
    double decay = std::exp(-omega * t);
    double drive = velocity + omega * offset;
    double nextOffset = (offset + drive * t) * decay;
    double nextVelocity = (velocity - omega * drive * t) * decay;
    if (offset == 0 || std::signbit(nextOffset) != std::signbit(offset)) {
        nextOffset = 0;
        nextVelocity = 0;
    }
    _preciseValue = targetValue + nextOffset;
    _preciseVelocity = nextVelocity;
    _currentValue = static_cast<float>(_preciseValue);
    _currentVelocity = static_cast<float>(_preciseVelocity);
}

void VN_SpeedCalculator::LinearStep(float deltaTime) {
    float gap = targetValue - _currentValue;
    float reach = speed * deltaTime;
    if (std::fabs(gap) <= reach) {
        _currentValue = targetValue;
        return;
    }
    _currentValue += gap >= 0 ? reach : -reach;
}

std::int32_t VN_SpeedCalculator::CurrentValueInt() const {
    return Money::RoundHalfToEven(_currentValue);
}

std::int32_t VN_SpeedCalculator::TargetValueInt() const {
    return Money::RoundHalfToEven(targetValue);
}

bool VN_SpeedCalculator::IsOnTarget(float error) const {
    return std::fabs(targetValue - _currentValue) < error;
}

namespace {

SpeedCalculatorType TypeNamed(const engine::AssetReader& reader, const std::string& name) {
    if (name == "SmoothDamp") {
        return SpeedCalculatorType::SmoothDamp;
    }
    if (name == "Linear") {
        return SpeedCalculatorType::Linear;
    }
    if (name == "Direct") {
        return SpeedCalculatorType::Direct;
    }
    reader.Fail("speedCalculatorType", "\"" + name + "\" is not SmoothDamp, Linear or Direct");
}

}  // namespace

void ReadAsset(const engine::AssetReader& reader, VN_SpeedCalculator& out) {
    out.speedCalculatorType = TypeNamed(reader, reader.String("speedCalculatorType"));
    out.smoothTime = reader.Float("smoothTime");
    out.speed = reader.Float("speed");
}

}  // namespace Core
