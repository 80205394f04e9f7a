#pragma once
// The one UI manager: switches screens by code and shows, hides, switches and finds elements by
// id, for every screen and element under its object, directly or through the UI events.

#include <string>
#include <string_view>
#include <vector>

#include "foundation/events/event_args.h"
#include "foundation/events/event_listener.h"
#include "foundation/events/screen_code.h"
#include "foundation/singleton.h"
#include "platform/callback_list.h"
#include "platform/object.h"

namespace Core::UISystem {

class VN_UISystem_UIElement;
class VN_UISystem_UIScreen;

// Told a screen code.
using UIAction = engine::CallbackList<ScreenCode>;

class VN_UISystem_UIManager : public VN_Patterns_SingletonMono<VN_UISystem_UIManager>,
                              public VN_EventSystem_IEventSubscriber {
  public:
    static constexpr std::string_view kFullTypeName = "Core.UISystem.VN_UISystem_UIManager";

    // Completed at set-up with every screen and element under the manager, in hierarchy
    // order; never pruned (a destroyed one reads as empty and is passed over).
    std::vector<engine::Ref<VN_UISystem_UIScreen>> uiScreens;
    std::vector<engine::Ref<VN_UISystem_UIElement>> uiElements;
    // Opened on the manager's first frame.
    ScreenCode startScreen = ScreenCode::Start;
    // Told the old code before each switch, and the new one after it.
    UIAction ScreenClosed;
    UIAction ScreenOpened;

    ScreenCode CurrentScreen() const { return _currentScreen; }
    void set_CurrentScreen(ScreenCode value) { _currentScreen = value; }

    // Closes the current code's screens, then opens those of `screen`, even when it is the
    // current code already. A code that no screen carries still becomes current.
    void SetScreen(ScreenCode screen);
    // The first screen with the code; nullptr with an error when there is none.
    VN_UISystem_UIScreen* GetScreen(ScreenCode screen);
    // The first element whose GetID() is `id` (exact); nullptr with an error when none.
    VN_UISystem_UIElement* GetUIElement(const std::string& id);
    // Every element with the id, in list order; empty with an error when none.
    std::vector<VN_UISystem_UIElement*> GetUIElements(const std::string& id);
    void ShowUIElement(const std::string& id);
    void HideUIElement(const std::string& id);
    // The first element's object only, without animation.
    void SetActiveUIElement(const std::string& id, bool isActive);
    // Fills in the element found under the id, if any.
    virtual void OnRequestUIElement(const std::string& targetID,
                                    Events::UIElementEventArgs& uiElementEventArgs);

    void SetUpInstance() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;

  private:
    template <class T>
    void Complete(std::vector<engine::Ref<T>>& list);

    ScreenCode _currentScreen = ScreenCode::None;
};

}  // namespace Core::UISystem
