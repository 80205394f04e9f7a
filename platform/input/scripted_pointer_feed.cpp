#include "platform/input/scripted_pointer_feed.h"

#include <algorithm>
#include <string>

#include "platform/log.h"

namespace engine {

ScriptedPointerFeed::ScriptedPointerFeed(std::vector<ScriptedPress> presses) {
    std::stable_sort(
        presses.begin(), presses.end(),
        [](const ScriptedPress& a, const ScriptedPress& b) { return a.pressAt < b.pressAt; });
    for (ScriptedPress& press : presses) {
        press.releaseAt = std::max(press.releaseAt, press.pressAt);
        if (!_presses.empty() && press.pressAt < _presses.back().releaseAt) {
            log::Error("INPUT: [script] press at " + std::to_string(press.pressAt) +
                       " starts before the press at " + std::to_string(_presses.back().pressAt) +
                       " ends; dropped");
            continue;
        }
        _presses.push_back(press);
    }
}

float ScriptedPointerFeed::Insert(ScriptedPress press, float clearance) {
    float hold = std::max(press.releaseAt - press.pressAt, 0.0f);
    float at = press.pressAt;
    std::size_t i = _next;
    if (_down) {
        ++i;  // the press being held keeps the finger
    }
    if (i > 0) {
        at = std::max(at, _presses[i - 1].releaseAt + clearance);
    }
    for (; i < _presses.size(); ++i) {
        const ScriptedPress& next = _presses[i];
        if (at + hold + clearance <= next.pressAt) {
            break;
        }
        at = std::max(at, next.releaseAt + clearance);
    }
    press.pressAt = at;
    press.releaseAt = at + hold;
    _presses.insert(_presses.begin() + static_cast<std::ptrdiff_t>(i), press);
    return at;
}

Vec2 ScriptedPointerFeed::PositionWhileHeld(const ScriptedPress& press, float time) const {
    if (!press.releasePosition || press.releaseAt <= press.pressAt) {
        return press.position;
    }
    float t = Clamp01((time - press.pressAt) / (press.releaseAt - press.pressAt));
    return press.position + (*press.releasePosition - press.position) * t;
}

PointerReport ScriptedPointerFeed::Poll(float unscaledTime) {
    PointerReport report;
    while (_next < _presses.size()) {
        const ScriptedPress& press = _presses[_next];
        if (!_down) {
            if (press.pressAt > unscaledTime || report.pressed) {
                break;  // later, or a second press in one frame: it waits for the next poll
            }
            _down = true;
            report.pressed = true;
            report.pressPosition = press.position;
        }
        // A release already reported belongs to the press before: this one ends next poll.
        if (press.releaseAt > unscaledTime || report.released) {
            _position = PositionWhileHeld(press, unscaledTime);
            break;
        }
        _down = false;
        report.released = true;
        _position = press.releasePosition.value_or(press.position);
        report.releasePosition = _position;
        ++_next;
    }
    report.isDown = _down;
    report.position = _position;
    return report;
}

}  // namespace engine
