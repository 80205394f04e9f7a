/*
 * Moves one fill toward its target and draws it. Each Update takes the smoothed value, maps and
 * loops it for display, then tests for arrival on the unmapped value. The bar places the handle
 * afterwards from the looped result.
 */
#include "ui/bars/progress_bar_fill_data.h"

#include <cmath>

#include "platform/transform.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace Core::UISystem {

void VN_UIComponents_ProgressBarFillData::Update() {
    speedCalculator.targetValue = targetValue;
    speedCalculator.Update();
    _currentValue = speedCalculator.CurrentValue();
    Show();
    ActIfOnTargetOrNot();
}

void VN_UIComponents_ProgressBarFillData::Show() {
    // With a range of 0.2 to 0.8, a value of 0.25 maps to 0.35.
    MappedValue = remap ? remapMin + _currentValue * (remapMax - remapMin) : _currentValue;
    // 2.3 shows as 0.3, and exactly 1 shows as 0.
    _loopedValue = loop ? MappedValue - std::floor(MappedValue) : MappedValue;
    if (engine::Image* image = fillImage.get()) {
        image->set_fillAmount(_loopedValue);
    }
}

void VN_UIComponents_ProgressBarFillData::ActIfOnTargetOrNot() {
    if (std::fabs(_currentValue - targetValue) < 0.01f) {
        // The flag limits the report to the frame of arrival; moving 0.01 or more away rearms it.
        if (!_isOnTarget) {
            _isOnTarget = true;
            FillEvent.Invoke(*this);
        }
    } else {
        _isOnTarget = false;
    }
}

void VN_UIComponents_ProgressBarFillData::SetDirectly(float i) {
    targetValue = i;
    // The smoother must jump too, since the next Update overwrites _currentValue from it.
    speedCalculator.Init(i);
    _currentValue = i;
    if (engine::Image* image = fillImage.get()) {
        image->set_fillAmount(i);
    }
}

void VN_UIComponents_ProgressBarFillData::SetHandle(const engine::Transform& start,
                                                    const engine::Transform& end) {
    engine::Vec3 from = start.position();
    engine::Vec3 d = end.position() - from;
    float len = d.Length();
    // Keeps the division by len below away from zero.
    if (len <= 0.00001f) {
        SetHandle(from);
        return;
    }
    // From x 100 to x 300 with a looped value of 0.25, the handle lands at x 150.
    SetHandle(from + (1.0f / len) * d * (len * _loopedValue));
}

void VN_UIComponents_ProgressBarFillData::SetHandle(engine::Vec3 worldPosition) {
    if (engine::RectTransform* h = handle.get()) {
        h->set_position(worldPosition);
    }
}

}  // namespace Core::UISystem
