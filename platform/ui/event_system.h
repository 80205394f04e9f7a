#pragma once
// Points the pointer at the UI. Each frame, at the input stage and after the pointer has been
// read, it ray-casts the enabled graphics under the pointer and delivers pointer enter, exit,
// down, up and click events (pointer_handlers.h). It also answers whether the pointer is over
// any UI object, which is how the game tells taps on the world from taps on the interface.
// One per engine (engine.Subsystem<EventSystem>()); the first canvas brings it into being.

#include <vector>

#include "platform/math.h"
#include "platform/object.h"
#include "platform/ui/pointer_handlers.h"

namespace engine {

class Engine;
class GameObject;
class Graphic;
class PointerInput;

struct UIRaycastHit {
    Graphic* graphic;
    GameObject* gameObject;
    int sortingOrder;
};

class EventSystem {
  public:
    explicit EventSystem(Engine& engine);
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // The running engine's event system, or nullptr when none was made.
    static EventSystem* current();

    // Off: no events are delivered and the pointer is over no UI.
    bool enabled() const { return _enabled; }
    void set_enabled(bool value);

    // Every graphic hit at the screen point, topmost first: by canvas sorting order, then by
    // hierarchy order (later drawn above). Graphics that are disabled, on inactive objects, not
    // raycast targets, or under a canvas group that lets the pointer through are skipped. The
    // result is valid until objects change.
    std::vector<UIRaycastHit> RaycastAll(Vec2 screenPoint) const;
    // Whether the pointer is over any UI object. Within a frame, the answer is the UI as it was
    // when the frame's pointer events were delivered, so a button that hides itself on a click
    // still counts as hit for that tap.
    bool IsPointerOverUI() const;
    // Whether a press that began in the current frame began over any UI object, judged where
    // and when it was delivered: a finger that slid off within the frame, or a button that
    // hid itself on the click, still counts. False when no press began in this frame.
    bool IsPressOverUI() const;
    // The object the current press went to, or nullptr.
    GameObject* pressedObject() const { return _pressed.get(); }

  private:
    void Process();
    void Press(Vec2 position);
    void Release(Vec2 position);
    void UpdateHover(Vec2 position, bool present);
    GameObject* TopmostObject(Vec2 position) const;
    // As TopmostObject, remembered until the next event is delivered: within one frame's
    // processing the same point is asked for several times.
    GameObject* TopmostRemembered(Vec2 position);
    PointerEvent MakeEvent(Vec2 position, GameObject* hit) const;
    // Ends a press without a click: the pointer vanished (a new feed, the system switched off).
    void CancelPress(Vec2 position);
    void ClearPointer();

    Engine& _engine;
    PointerInput& _pointer;
    int _hook;
    bool _enabled = true;
    Ref<GameObject> _pressed;
    Ref<GameObject> _clickCandidate;
    Vec2 _pressPosition;
    int _pressFrame = -1;
    bool _pressOverUI = false;
    // The hovered object and its ancestors, innermost first.
    std::vector<Ref<GameObject>> _hovered;
    bool _remembered = false;
    Vec2 _rememberedPosition;
    Ref<GameObject> _rememberedTop;
    int _cachedFrame = -1;
    Vec2 _cachedPosition;
    bool _cachedOverUI = false;
};

}  // namespace engine
