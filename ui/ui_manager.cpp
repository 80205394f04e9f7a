/*
 * Switches screens and looks up elements for the rest of the interface. Set-up completes the two
 * lists and connects every listed screen to ScreenClosed and ScreenOpened; SetScreen then only
 * invokes those, and the screens switch themselves. Elements are found by a linear search on their
 * ids. The UI events call the same methods that direct callers use.
 */
#include "ui/ui_manager.h"

#include <algorithm>

#include "foundation/events/ui_events.h"
#include "platform/debug.h"
#include "ui/screen_code_names.h"
#include "ui/ui_element.h"
#include "ui/ui_screen.h"

namespace Core::UISystem {

using namespace Core::Events::UIEvents;

template <class T>
void VN_UISystem_UIManager::Complete(std::vector<engine::Ref<T>>& list) {
    // `true` takes in inactive objects, so screens and elements that begin switched off are listed
    // too.
    for (T* found : gameObject()->GetComponentsInChildren<T>(true)) {
        // Entries already listed keep their place and are not added twice: a list of B with A, B,
        // C in the hierarchy becomes B, A, C. The order matters because the single lookups return
        // the first match.
        if (std::find(list.begin(), list.end(), found) == list.end()) {
            list.emplace_back(found);
        }
    }
}

void VN_UISystem_UIManager::SetUpInstance() {
    Complete(uiScreens);
    Complete(uiElements);
    _currentScreen = startScreen;
    for (const engine::Ref<VN_UISystem_UIScreen>& screen : uiScreens) {
        if (screen) {
            // Must happen before the first SetScreen, or the screens would miss it. A screen
            // listed after set-up needs its own ConnectTo.
            screen->ConnectTo(*this);
        }
    }
}

void VN_UISystem_UIManager::Start() {
    // Set-up has already made this the current code, so the start screens are told to close and
    // then to open. Screens with other codes are not switched off here.
    SetScreen(startScreen);
}

void VN_UISystem_UIManager::SetScreen(ScreenCode screen) {
    // A listener that reads CurrentScreen sees the old code during ScreenClosed and the new one
    // during ScreenOpened.
    ScreenClosed.Invoke(_currentScreen);
    _currentScreen = screen;
    ScreenOpened.Invoke(screen);
}

VN_UISystem_UIScreen* VN_UISystem_UIManager::GetScreen(ScreenCode screen) {
    for (const engine::Ref<VN_UISystem_UIScreen>& candidate : uiScreens) {
        if (candidate && candidate->screenCode == screen) {
            return candidate.get();
        }
    }
    Debug::LogError("Can't find screen with id : " + NameOf(screen));
    return nullptr;
}

VN_UISystem_UIElement* VN_UISystem_UIManager::GetUIElement(const std::string& id) {
    for (const engine::Ref<VN_UISystem_UIElement>& element : uiElements) {
        if (element && element->GetID() == id) {
            return element.get();
        }
    }
    Debug::LogError("Can't find ui element with id : " + id);
    return nullptr;
}

std::vector<VN_UISystem_UIElement*> VN_UISystem_UIManager::GetUIElements(const std::string& id) {
    std::vector<VN_UISystem_UIElement*> found;
    for (const engine::Ref<VN_UISystem_UIElement>& element : uiElements) {
        if (element && element->GetID() == id) {
            found.push_back(element.get());
        }
    }
    if (found.empty()) {
        Debug::LogError("Can't find ui element with id : " + id);
    }
    return found;
}

void VN_UISystem_UIManager::ShowUIElement(const std::string& id) {
    // The matches are a separate list, so a change to uiElements during Show does not disturb the
    // loop. An unknown id gives no turns, its error already logged.
    for (VN_UISystem_UIElement* element : GetUIElements(id)) {
        element->Show();
    }
}

void VN_UISystem_UIManager::HideUIElement(const std::string& id) {
    for (VN_UISystem_UIElement* element : GetUIElements(id)) {
        element->Hide();
    }
}

void VN_UISystem_UIManager::SetActiveUIElement(const std::string& id, bool isActive) {
    if (VN_UISystem_UIElement* element = GetUIElement(id)) {
        // Leaves the element's `showing` flag alone, so a later Show or Hide still goes by the old
        // flag: an element switched on here while the flag is false ignores Hide.
        element->gameObject()->SetActive(isActive);
    }
}

void VN_UISystem_UIManager::OnRequestUIElement(const std::string& targetID,
                                               Events::UIElementEventArgs& uiElementEventArgs) {
    if (VN_UISystem_UIElement* element = GetUIElement(targetID)) {
        // The answer travels back through the sender's arguments, which stay as they were when
        // nothing is found.
        uiElementEventArgs.uiElement = element;
    }
}

void VN_UISystem_UIManager::OnEnable() {
    // A duplicate manager must not subscribe, or each event would be handled twice.
    if (!IsDuplicate()) {
        SubscribeEvents();
    }
}

void VN_UISystem_UIManager::OnDisable() {
    UnsubscribeEvents();
}

void VN_UISystem_UIManager::SubscribeEvents() {
    VN_Events_UI_SetScreenEvent::Subscribe(this, &VN_UISystem_UIManager::SetScreen);
    VN_Events_UI_SetActiveUIElementEvent::Subscribe(this,
                                                    &VN_UISystem_UIManager::SetActiveUIElement);
    VN_Events_ShowUIItemEvent::Subscribe(this, &VN_UISystem_UIManager::ShowUIElement);
    VN_Events_HideUIItemEvent::Subscribe(this, &VN_UISystem_UIManager::HideUIElement);
    VN_Events_GetUIElement::Subscribe(this, &VN_UISystem_UIManager::OnRequestUIElement);
}

// Keep these pairs matched with SubscribeEvents; one left out would stay registered after the
// manager is disabled.
void VN_UISystem_UIManager::UnsubscribeEvents() {
    VN_Events_UI_SetScreenEvent::Unsubscribe(this, &VN_UISystem_UIManager::SetScreen);
    VN_Events_UI_SetActiveUIElementEvent::Unsubscribe(this,
                                                      &VN_UISystem_UIManager::SetActiveUIElement);
    VN_Events_ShowUIItemEvent::Unsubscribe(this, &VN_UISystem_UIManager::ShowUIElement);
    VN_Events_HideUIItemEvent::Unsubscribe(this, &VN_UISystem_UIManager::HideUIElement);
    VN_Events_GetUIElement::Unsubscribe(this, &VN_UISystem_UIManager::OnRequestUIElement);
}

}  // namespace Core::UISystem
