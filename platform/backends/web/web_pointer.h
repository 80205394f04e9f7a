#pragma once
// The page's touch and mouse input as the engine's one pointer: the first finger down on the
// canvas is the pointer until it lifts (further fingers are ignored); on desktop browsers the
// left mouse button is the finger. Touches are consumed, so the page neither scrolls nor zooms
// and the browser sends no imitated mouse events after them.

#include <emscripten/html5.h>

#include "platform/input/pointer_event_queue.h"

namespace engine::web {

class WebCanvas;

class WebPointer {
  public:
    // Listens on the canvas from now on; `canvas` and `queue` outlive the pointer.
    WebPointer(WebCanvas& canvas, PointerEventQueue& queue);
    ~WebPointer();
    WebPointer(const WebPointer&) = delete;
    WebPointer& operator=(const WebPointer&) = delete;

  private:
    static EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* event, void* self);
    static EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* event, void* self);
    static EM_BOOL OnBlur(int type, const EmscriptenFocusEvent* event, void* self);
    void Touch(int type, const EmscriptenTouchEvent& event);
    void Register(void* self);

    WebCanvas& _canvas;
    PointerEventQueue& _queue;
    // The finger that is the pointer; -1 while no finger is down.
    long _finger = -1;
    bool _mouseDown = false;
    Vec2 _last;
};

}  // namespace engine::web
