#pragma once
// A piece of the interface shown and hidden by its id with the animations on its object and
// below; most widgets derive from it.

#include <string>

#include "foundation/events/event_listener.h"
#include "platform/object.h"

namespace engine {
class RectTransform;
}

namespace Core::UISystem {

class VN_UISystem_UIElement : public VN_EventSystem_EventListener {
  public:
    // Several elements may share an id; they show and hide together.
    std::string id;
    // Shown, or being shown. Flips at the start of Show and Hide.
    bool showing = false;

    // Its own rect, looked up on first use; nullptr on an object without one.
    engine::RectTransform* RectTransform();

    // "<object's instance id>_Show" and "_Hide"; the hide tag marks the pending switch-off.
    std::string ShowAnimID() const;
    std::string HideAnimID() const;

    virtual std::string GetID() const { return id; }
    // Activates the object and starts the show animations on it and its active descendants;
    // gives the seconds that takes: the longest duration + activation delay, 0 when already
    // showing (nothing happens then).
    virtual float Show();
    virtual void ShowImmediate();
    // Starts the hide animations and switches the object off once the longest has ended; gives
    // those seconds: the longest duration + deactivation delay, 0 when not showing (nothing
    // happens then).
    virtual float Hide();
    virtual void HideImmediate();

    // For authored click listeners, which take no result.
    void ShowWithNoReturn() { Show(); }
    void HideWithNoReturn() { Hide(); }

  private:
    void CancelPendingDeactivation();

    engine::Ref<engine::RectTransform> _rectTransform;
    // The frame of the last Hide: a Show in that same frame finds nothing moved yet, and plays
    // the whole entrance again (a screen closed and opened at once, as for a second unlock).
    int _hiddenAtFrame = -1;
};

}  // namespace Core::UISystem
