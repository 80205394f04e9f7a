/*
 * Turns each gesture into a queue of per-frame finger positions, which Poll plays back one per
 * call. Both gestures end on a lifted step, so a queue that has run empty leaves the finger up.
 */
#include "app/monkey/monkey_finger.h"

#include <algorithm>

namespace app {

void MonkeyFinger::Tap(engine::Vec2 at, int frames) {
    for (int i = 0; i < std::max(frames, 1); ++i) {
        _steps.push_back({at, true});
    }
    _steps.push_back({at, false});
}

// At least two points, since `t` divides by `count - 1`; with 5 frames `t` runs 0, 0.25, 0.5,
// 0.75, 1.
void MonkeyFinger::Swipe(engine::Vec2 from, engine::Vec2 to, int frames) {
    int count = std::max(frames, 2);
    for (int i = 0; i < count; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(count - 1);
        _steps.push_back({{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}, true});
    }
    _steps.push_back({to, false});
}

engine::PointerReport MonkeyFinger::Poll(float) {
    engine::PointerReport report;
    if (_steps.empty()) {
        report.position = _position;
        return report;
    }
    Step step = _steps.front();
    _steps.pop_front();
    // Press and release are edges against the previous step, so `_down` must be updated after
    // them.
    report.pressed = step.down && !_down;
    report.released = !step.down && _down;
    report.isDown = step.down;
    report.position = step.at;
    if (report.pressed) {
        report.pressPosition = step.at;
    }
    if (report.released) {
        report.releasePosition = step.at;
    }
    _down = step.down;
    _position = step.at;
    return report;
}

}  // namespace app
