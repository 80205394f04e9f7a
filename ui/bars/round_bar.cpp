/*
 * Turns a smoothed value into the horizontal offset of the fill image. Update advances the
 * smoother and passes its value to SetCurrentTime, which writes the label and slides the image
 * between minus the bar's width (empty) and 0 (full). SetUp must have measured the width first,
 * which Start sees to. The static callback lists call every subscribed bar, and a bar acts only on
 * its own id.
 */
#include "ui/bars/round_bar.h"

#include <algorithm>
#include <cmath>

#include "platform/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace Core::UISystem {

void RoundBarData::SetMaxOfTime(float maxOfTime, bool flipped, float barWidth) {
    // A maximum of zero or less changes nothing, so GetTheCurrent's divisor stays above zero;
    // straight after SetUp's reset that leaves maximum 1 and width 0.
    if (maxOfTime > 0) {
        width = barWidth;
        MaxValueOfTime = maxOfTime;
        flip = flipped;
    }
}

float RoundBarData::GetTheCurrent(float currentTime) const {
    float ratio = (flip ? currentTime : MaxValueOfTime - currentTime) / MaxValueOfTime;
    return std::clamp(ratio, 0.0f, 1.0f);
}

std::string PercentHalfAwayFromZero(float percent) {
    return std::to_string(static_cast<long long>(std::round(percent))) + "%";
}

void RoundBarControl::Start() {
    if (text) {
        // The label stays hidden until the first SetCurrentTime has something to show.
        text->gameObject()->SetActive(false);
    }
    SetUp(1, true);
    speedCalculator.Init(1);
}

void RoundBarControl::Update() {
    speedCalculator.Update();
    SetCurrentTime(speedCalculator.CurrentValue());
}

void RoundBarControl::SetUp(float MaxValue, bool flip) {
    data = RoundBarData{};
    float width = 0;
    if (BarImage) {
        // Without a RectTransform the width stays 0, and the fill image then rests at x 0 whatever
        // the time.
        if (auto* rect = dynamic_cast<engine::RectTransform*>(BarImage->transform())) {
            width = rect->rect().width;
        }
    }
    SlideTo(-width);
    data.SetMaxOfTime(MaxValue, flip, width);
}

void RoundBarControl::SetCurrentTime(float time) {
    if (text) {
        text->gameObject()->SetActive(true);
        text->set_text(PercentHalfAwayFromZero(time));
    }
    float r = data.GetTheCurrent(time);
    // CurrentValue holds the uncovered width, not the time: width 200 with a share of 0.25 gives
    // 150, so the image sits at x -150.
    data.CurrentValue = data.width - data.width * r;
    SlideTo(-data.CurrentValue);
}

void RoundBarControl::SlideTo(float x) {
    if (!FullBarImage) {
        return;
    }
    engine::Transform* slide = FullBarImage->transform();
    engine::Vec3 at = slide->localPosition();
    at.x = x;
    slide->set_localPosition(at);
}

void RoundBarControl::SetCurrentValue(const std::string& targetID, float ratio) {
    if (targetID == id) {
        speedCalculator.Init(ratio);
    }
}

void RoundBarControl::SetTargetValue(const std::string& targetID, float ratio) {
    if (targetID == id) {
        speedCalculator.targetValue = ratio;
    }
}

void RoundBarControl::SubscribeEvents() {
    VN_UISystem_UIElement::SubscribeEvents();
    SetTarget.AddListener(this, &RoundBarControl::SetTargetValue);
    SetCurrent.AddListener(this, &RoundBarControl::SetCurrentValue);
}

void RoundBarControl::UnsubscribeEvents() {
    VN_UISystem_UIElement::UnsubscribeEvents();
    SetTarget.RemoveListener(this, &RoundBarControl::SetTargetValue);
    SetCurrent.RemoveListener(this, &RoundBarControl::SetCurrentValue);
}

}  // namespace Core::UISystem
