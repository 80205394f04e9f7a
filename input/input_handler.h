#pragma once
// The base of gameplay components that answer the finger. While enabled it listens to the
// input manager's Tap, Hold and Up and turns them into one gesture of its own: OnTap, then
// OnTapHold every frame, then OnTapUp, gated by CanTap(). A gesture may start late, on a Hold
// once CanTap() turns true, and ends early on the first Hold after CanTap() turns false, or
// without OnTapUp when the handler is disabled.

#include "foundation/events/event_listener.h"

namespace Core {

class VN_Input_InputManager;

class VN_Input_InputHandler : public VN_EventSystem_EventListener {
  public:
    // The handler accepts gestures; what the default CanTap() reads.
    bool canTap = true;

    // A gesture of this handler is in progress.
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
