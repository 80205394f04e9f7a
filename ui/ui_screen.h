#pragma once
// One screen of the interface, opened and closed by the UI manager by its code (several may
// share one and switch together).

#include "foundation/events/event_listener.h"
#include "foundation/events/screen_code.h"

namespace Core::UISystem {

class VN_UISystem_UIManager;

class VN_UISystem_UIScreen : public VN_EventSystem_EventListener {
  public:
    ScreenCode screenCode = ScreenCode::Generic;

    // Listens to the manager's screen switches from now on.
    void ConnectTo(VN_UISystem_UIManager& uiManager);
    // Its own code: activates its object and runs OnScreenSet.
    void OnScreenOpened(ScreenCode screens);
    // Its own code: deactivates its object.
    void OnScreenClosed(ScreenCode screens);

    // Runs each time the screen opens.
    virtual void OnScreenSet() {}
};

}  // namespace Core::UISystem
