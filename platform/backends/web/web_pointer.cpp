/*
 * Turns touch and mouse events into the presses, moves and releases of a single pointer in a
 * PointerEventQueue. A press is held either by a finger (_finger) or by the mouse (_mouseDown),
 * never by both, because each path ignores its start while the other holds. The static callbacks
 * receive the object as their user data, and _last remembers where the pointer was for events that
 * carry no position.
 */
#include "platform/backends/web/web_pointer.h"

#include "platform/backends/web/web_canvas.h"

namespace engine::web {

WebPointer::WebPointer(WebCanvas& canvas, PointerEventQueue& queue)
    : _canvas(canvas), _queue(queue) {
    Register(this);
}

WebPointer::~WebPointer() {
    Register(nullptr);
}

// Serves both ways: with an object it subscribes, and with null it passes null callbacks, which
// removes the subscriptions before the object goes away.
void WebPointer::Register(void* self) {
    const char* target = _canvas.selector().c_str();
    auto touch = self ? OnTouch : nullptr;
    auto mouse = self ? OnMouse : nullptr;
    emscripten_set_touchstart_callback(target, self, EM_TRUE, touch);
    emscripten_set_touchmove_callback(target, self, EM_TRUE, touch);
    emscripten_set_touchend_callback(target, self, EM_TRUE, touch);
    emscripten_set_touchcancel_callback(target, self, EM_TRUE, touch);
    emscripten_set_mousedown_callback(target, self, EM_TRUE, mouse);
    // Moves and the release are heard on the whole window, so a drag that leaves the canvas
    // still ends.
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, EM_TRUE, mouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, EM_TRUE, mouse);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, EM_TRUE,
                                 self ? OnBlur : nullptr);
}

EM_BOOL WebPointer::OnTouch(int type, const EmscriptenTouchEvent* event, void* self) {
    static_cast<WebPointer*>(self)->Touch(type, *event);
    return EM_TRUE;
}

void WebPointer::Touch(int type, const EmscriptenTouchEvent& event) {
    for (int i = 0; i < event.numTouches; ++i) {
        const EmscriptenTouchPoint& point = event.touches[i];
        // The list also holds fingers that merely rest on the screen; only the changed ones belong
        // to this event.
        if (!point.isChanged) {
            continue;
        }
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
            if (_finger >= 0 || _mouseDown) {
                continue;
            }
            _finger = point.identifier;
            _last = _canvas.ToPixels(point.clientX, point.clientY);
            _queue.Press(_last);
            continue;
        }
        // Only a touch start sets _finger. If finger 0 presses, finger 1 joins and finger 0 lifts,
        // finger 1 stays ignored until it is put down anew. After a blur, the old finger's moves
        // and lift stop here too, so no second release is queued.
        if (point.identifier != _finger) {
            continue;
        }
        _last = _canvas.ToPixels(point.clientX, point.clientY);
        if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
            _queue.Move(_last);
        } else {
            // Lifted or cancelled (a system gesture took the finger): the press ends either way.
            _queue.Release(_last);
            _finger = -1;
        }
    }
}

EM_BOOL WebPointer::OnMouse(int type, const EmscriptenMouseEvent* event, void* self) {
    auto& pointer = *static_cast<WebPointer*>(self);
    if (pointer._finger >= 0) {
        return EM_FALSE;
    }
    Vec2 position = pointer._canvas.ToPixels(event->clientX, event->clientY);
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) {
        if (event->button != 0) {
            return EM_FALSE;
        }
        pointer._mouseDown = true;
        pointer._last = position;
        pointer._queue.Press(position);
        return EM_TRUE;
    }
    if (type == EMSCRIPTEN_EVENT_MOUSEUP) {
        // The window also reports releases of clicks that began outside the canvas; without a
        // press of ours they must not reach the queue.
        if (event->button != 0 || !pointer._mouseDown) {
            return EM_FALSE;
        }
        pointer._mouseDown = false;
        pointer._queue.Release(position);
        return EM_TRUE;
    }
    // Moves are queued with the button up as well, and may lie outside the canvas.
    pointer._last = position;
    pointer._queue.Move(position);
    // Moves elsewhere on the page keep their default behaviour.
    return EM_FALSE;
}

EM_BOOL WebPointer::OnBlur(int, const EmscriptenFocusEvent*, void* self) {
    // A press whose release goes to another window would hold the finger down for ever.
    auto& pointer = *static_cast<WebPointer*>(self);
    if (pointer._finger >= 0 || pointer._mouseDown) {
        // A focus event has no coordinates, so the press ends at the last known position.
        pointer._queue.Release(pointer._last);
        pointer._finger = -1;
        pointer._mouseDown = false;
    }
    return EM_FALSE;
}

}  // namespace engine::web
