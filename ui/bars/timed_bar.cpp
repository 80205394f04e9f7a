/*
 * Maps a time to a clamped share and writes it as the image's fill amount; the star variant then
 * reads that stored share to decide when to start its tween. InitTheBar sets the scale later times
 * are measured against.
 */
#include "ui/bars/timed_bar.h"

#include <algorithm>

#include "platform/game_object.h"
#include "platform/tween/transform_tweens.h"
#include "platform/ui/image.h"

namespace Core::UISystem {

void ShootBarData::SetMaxOfTime(float maxOfTime, bool flipped) {
    // Refusing zero and below keeps the division in GetTheCurrent defined.
    if (maxOfTime > 0) {
        MaxValueOfTime = maxOfTime;
        flip = flipped;
    }
}

float ShootBarData::GetTheCurrent(float currentTime) const {
    float ratio = (flip ? currentTime : MaxValueOfTime - currentTime) / MaxValueOfTime;
    return std::clamp(ratio, 0.0f, 1.0f);
}

void Bar::InitTheBar(float MaxValue, bool flip) {
    data.SetMaxOfTime(MaxValue, flip);
    if (FullBarImage) {
        FullBarImage->set_fillAmount(0);
    }
}

void Bar::SetCurrentTime(float time) {
    data.CurrentValue = data.GetTheCurrent(time);
    if (FullBarImage) {
        FullBarImage->set_fillAmount(data.CurrentValue);
    }
}

void BarWithStarInTheEnd::Awake() {
    Bar::Awake();
    if (star) {
        star->transform()->set_localScale({0, 0, 0});
    }
}

void BarWithStarInTheEnd::SetCurrentTime(float time) {
    Bar::SetCurrentTime(time);
    // Exact comparison works because the clamp yields 1.0f itself: flipped with maximum 10, times
    // 10 and 12 are full, 9.9 is not.
    bool full = data.CurrentValue == 1.0f;
    if (full && !_starShown && star) {
        engine::TweenScale(*star->transform(), engine::Vec3{1, 1, 1}, 0.5f)
            .SetEase(engine::Ease::OutBack);
    }
    _starShown = full;
}

}  // namespace Core::UISystem
