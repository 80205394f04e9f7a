#pragma once
// The UI manager's requests: switch the current screen, and show, hide, switch or find an
// element by its id; progress bars fill by id.

#include <string>

#include "foundation/events/event_args.h"
#include "foundation/events/screen_code.h"
#include "foundation/events/typed_event.h"

namespace Core::Events::UIEvents {

// The UI manager handles form 1 only; form 2 reaches nobody.
MORVANE_TYPED_EVENT(VN_Events_UI_SetScreenEvent, "Core.Events.UIEvents",
                    void(UISystem::ScreenCode screenCode),
                    void(UISystem::ScreenCode screenCode, float time));
MORVANE_TYPED_EVENT(VN_Events_UI_SetActiveUIElementEvent, "Core.Events.UIEvents",
                    void(std::string elementID, bool isActive));
MORVANE_TYPED_EVENT(VN_Events_ShowUIItemEvent, "Core.Events.UIEvents", void(std::string elementID));
MORVANE_TYPED_EVENT(VN_Events_HideUIItemEvent, "Core.Events.UIEvents", void(std::string elementID));
MORVANE_TYPED_EVENT(VN_Events_UI_ProgressBarFillEvent, "Core.Events.UIEvents",
                    void(std::string elementID, float ratio, int index));

// Request: the UI manager fills in the element found under the id. Send makes the record,
// sends it after the id and returns it once the handlers have run.
class VN_Events_GetUIElement
    : public TypedEvent<VN_Events_GetUIElement,
                        void(std::string elementID, UIElementEventArgs& eventArgs)> {
  public:
    static constexpr std::string_view kFullName = "Core.Events.UIEvents.VN_Events_GetUIElement";

    static UIElementEventArgs Send(std::string elementID) {
        UIElementEventArgs eventArgs;
        TypedEvent::Send(std::move(elementID), eventArgs);
        return eventArgs;
    }
};

}  // namespace Core::Events::UIEvents
