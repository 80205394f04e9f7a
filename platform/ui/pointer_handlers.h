#pragma once
// What the event system tells UI components about the pointer. A component receives an event
// by also deriving from the matching handler interface; the event goes to the first object,
// from the one hit upwards through its ancestors, that has an enabled handler for it.
// A click is a press and a release on the same object.

#include "platform/math.h"
#include "platform/object.h"

namespace engine {

class GameObject;

struct PointerEvent {
    // Pixels, origin bottom-left.
    Vec2 position;
    Vec2 pressPosition;
    // The object the press went to (down, up and click events).
    Ref<GameObject> pointerPress;
    // The topmost object hit at `position`, if any.
    Ref<GameObject> hit;
};

class PointerDownHandler {
  public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerEvent& event) = 0;
};

// Told when the press it received ends, wherever the pointer is then.
class PointerUpHandler {
  public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(PointerEvent& event) = 0;
};

class PointerClickHandler {
  public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(PointerEvent& event) = 0;
};

// Told when the pointer comes over the object or one of its descendants, and when it leaves.
class PointerEnterHandler {
  public:
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEvent& event) = 0;
};

class PointerExitHandler {
  public:
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(PointerEvent& event) = 0;
};

}  // namespace engine
