#pragma once
// One fill of a progress bar: an image whose fill amount glides to a target through a value
// smoother, optionally mapped into a sub-range, looped to its fractional part, and followed
// by a handle. It reports each arrival at its target once.

#include "economy/speed_calculator.h"
#include "platform/callback_list.h"
#include "platform/math.h"
#include "platform/object.h"

namespace engine {
class Image;
class RectTransform;
class Transform;
}  // namespace engine

namespace Core::UISystem {

class VN_UIComponents_ProgressBarFillData;
// Told the fill that arrived at its target.
using FillEvents = engine::CallbackList<VN_UIComponents_ProgressBarFillData&>;

class VN_UIComponents_ProgressBarFillData {
  public:
    engine::Ref<engine::Image> fillImage;
    float targetValue = 0;
    bool setHandle = false;
    bool remap = false;
    float remapMin = 0;
    float remapMax = 1;
    VN_SpeedCalculator speedCalculator;
    float MappedValue = 0;
    engine::Ref<engine::RectTransform> handle;
    bool loop = false;
    FillEvents FillEvent;

    float CurrentValue() const { return _currentValue; }
    // What the image shows: the mapped value, or only its fractional part when looping.
    float LoopedValue() const { return _loopedValue; }
    bool IsOnTarget() const { return _isOnTarget; }

    virtual ~VN_UIComponents_ProgressBarFillData() = default;
    virtual void SetRatio(float ratio) { targetValue = ratio; }
    // Target, smoother and image all jump to `i` at once.
    void SetDirectly(float i);
    // The handle at LoopedValue of the way from `start` to `end` (world positions); at the
    // start when the two are in one place.
    void SetHandle(const engine::Transform& start, const engine::Transform& end);
    void SetHandle(engine::Vec3 worldPosition);
    // One frame: smooth, map, loop, show, then report an arrival.
    void Update();
    // Reports when the value has just come within 0.01 of the target; nothing while it stays.
    void ActIfOnTargetOrNot();

  private:
    void Show();

    float _currentValue = 0;
    float _loopedValue = 0;
    // Starts true: a fill made on its target reports only after leaving it and coming back.
    bool _isOnTarget = true;
};

}  // namespace Core::UISystem
