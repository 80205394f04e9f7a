#pragma once
// The base of gameplay components that answer the finger: while enabled, the input manager's
// Tap, Hold and Up become its own gesture (OnTap, OnTapHold, OnTapUp), gated by CanTap().

#include "foundation/events/event_listener.h"

namespace Core {

class VN_Input_InputManager;

class VN_Input_InputHandler : public VN_EventSystem_EventListener {
  public:
    // The handler accepts gestures; what the default CanTap() reads.
    bool canTap = true;

    // A gesture of this handler is in progress. It may start late, at a Hold once CanTap()
    // turns true; it ends early at the first Hold after CanTap() turns false, and quietly
    // (without OnTapUp) when the handler is disabled.
    bool IsTapped() const { return _isTapped; }
    // The input manager singleton (made when none exists).
    VN_Input_InputManager* InputManager() const;

    void SubscribeEvents() override;
    void UnsubscribeEvents() override;

    // What the manager's callbacks reach.
    virtual void HandleTap();
    virtual void HandleTapHold();
    virtual void HandleTapUp();
    // What subclasses implement; nothing here.
    virtual void OnTap() {}
    virtual void OnTapHold() {}
    virtual void OnTapUp() {}
    virtual bool CanTap() { return canTap; }

  protected:
    VN_Input_InputHandler() = default;

  private:
    bool _isTapped = false;
};

}  // namespace Core
