/*
 * Latches presses and releases until the next Poll, so a tap that starts and ends between two
 * polls is still reported.
 */
#include "platform/input/pointer_event_queue.h"

namespace engine {

void PointerEventQueue::Press(Vec2 position) {
    // Updated before the check, so an ignored press still moves the pointer.
    _position = position;
    if (_down) {
        return;
    }
    _down = true;
    _pressed = true;
    _pressPosition = position;
}

void PointerEventQueue::Release(Vec2 position) {
    _position = position;
    if (!_down) {
        return;
    }
    _down = false;
    _released = true;
    _releasePosition = position;
}

void PointerEventQueue::Move(Vec2 position) {
    _position = position;
}

PointerReport PointerEventQueue::Poll(float /*unscaledTime*/) {
    PointerReport report;
    report.pressed = _pressed;
    report.released = _released;
    report.isDown = _down;
    report.hovering = _hovers;
    report.position = _position;
    report.pressPosition = _pressPosition;
    report.releasePosition = _releasePosition;
    // Only the event flags are cleared: a press held over several polls reports pressed once but
    // isDown each time.
    _pressed = false;
    _released = false;
    return report;
}

}  // namespace engine
