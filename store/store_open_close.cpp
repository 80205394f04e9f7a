/*
 * Moves the player between the game and the store, and lights up the invitation to the store. Both
 * toggles ask the upgrade manager at click time whether the store is open, hide their two item
 * groups, start a routine that later shows one of them, and request the scene change at once.
 * Opening loads the store's core through SetToStore; leaving sends the event that loads the
 * current progression. The invitation instead follows the player's money: it is judged at start
 * and again on each coin counter event.
 */
#include "store/store_open_close.h"

#include "foundation/events/coin_events.h"
#include "foundation/events/level_events.h"
#include "store/store_upgrade_manager.h"

namespace BaseProject::StoreSystem {

namespace {

using Manager = VN_StoreSystem_StoreUpgradeManager;

void SetAll(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active) {
    for (const engine::Ref<engine::GameObject>& object : objects) {
        // Unset entries are skipped, so a list may hold empty references.
        if (engine::GameObject* shown = object.get()) {
            shown->SetActive(active);
        }
    }
}

void SendReturn() {
    ::Core::Events::LevelEvents::VN_Events_Level_LoadCurrentProgressionEvent::Send();
}

}  // namespace

void OpenCloseStoreButton::OnClick() {
    if (Manager::IsStoreOpen()) {
        CloseStore();
    } else {
        OpenStore();
    }
}

void OpenCloseStoreButton::SwitchItems(bool isActive) {
    // Both groups stay hidden during the wait, then one returns. For an object in both lists the
    // itemsToOpen call runs last and decides.
    SetAll(itemsToClose, false);
    SetAll(itemsToOpen, false);
    StartRoutine(engine::Steps({
        [] { return engine::Wait::Seconds(kStoreSwitchSeconds); },
        [this, isActive] {
            SetAll(itemsToClose, !isActive);
            SetAll(itemsToOpen, isActive);
            return engine::Wait::Done();
        },
    }));
}

void OpenCloseStoreButton::OpenStore() {
    SwitchItems(true);
    Manager::Instance()->SetToStore();
}

void OpenCloseStoreButton::CloseStore() {
    SwitchItems(false);
    SendReturn();
}

void StoreOpenCloseController::OnEnable() {
    VN_EventSystem_EventListener::OnEnable();
    // Either button may be missing. Both share one handler, which goes by the store's state and
    // not by which button was pressed.
    for (engine::Button* button : {openButton.get(), closeButton.get()}) {
        if (button) {
            button->onClick.AddListener(this, &StoreOpenCloseController::OnClick);
        }
    }
}

void StoreOpenCloseController::OnDisable() {
    VN_EventSystem_EventListener::OnDisable();
    // The same object and method pair as in OnEnable must be removed, or enabling again would add
    // a second registration.
    for (engine::Button* button : {openButton.get(), closeButton.get()}) {
        if (button) {
            button->onClick.RemoveListener(this, &StoreOpenCloseController::OnClick);
        }
    }
}

void StoreOpenCloseController::OnClick() {
    if (Manager::IsStoreOpen()) {
        CloseStore();
    } else {
        OpenStore();
    }
}

void StoreOpenCloseController::Switch(bool isActive) {
    SetAll(itemsToClose, false);
    SetAll(itemsToOpen, false);
    // The buttons disappear for the wait as well; SetStoreActive then brings back one of them.
    for (engine::Button* button : {openButton.get(), closeButton.get()}) {
        if (button) {
            button->gameObject()->SetActive(false);
        }
    }
    StartRoutine(engine::Steps({
        [] { return engine::Wait::Seconds(kStoreSwitchSeconds); },
        [this, isActive] {
            SetStoreActive(isActive);
            return engine::Wait::Done();
        },
    }));
}

// Applies the end state at once, without the wait: true shows itemsToOpen and the close button,
// false shows itemsToClose and the open button.
void StoreOpenCloseController::SetStoreActive(bool isActive) {
    SetAll(itemsToClose, !isActive);
    SetAll(itemsToOpen, isActive);
    if (engine::Button* button = openButton.get()) {
        button->gameObject()->SetActive(!isActive);
    }
    if (engine::Button* button = closeButton.get()) {
        button->gameObject()->SetActive(isActive);
    }
}

void StoreOpenCloseController::OpenStore() {
    Switch(true);
    Manager::Instance()->SetToStore();
}

void StoreOpenCloseController::CloseStore() {
    Switch(false);
    SendReturn();
}

bool StoreOpener::checkIfWeCanBuySomethingFromTheStore() {
    return Manager::Instance()->CanBuySomething();
}

void StoreOpener::Start() {
    // An animator assigned beforehand is kept. The lookup may still find none, which is why
    // Refresh tests it again.
    if (!animator) {
        animator = engine::Ref<engine::Animator>(gameObject()->GetComponent<engine::Animator>());
    }
    Refresh();
}

void StoreOpener::Refresh() {
    // The answer is kept so that IsInviting() need not repeat the price check, which reads saved
    // levels line by line.
    _inviting = checkIfWeCanBuySomethingFromTheStore();
    if (engine::Animator* attention = animator.get()) {
        attention->set_enabled(_inviting);
    }
    SetAll(attentionItems, _inviting);
}

void StoreOpener::SubscribeEvents() {
    VN_UIComponents_UIButton::SubscribeEvents();
    ::Core::Events::VN_Events_Coin_UpdateCoinCountersEvent::Subscribe(this, &StoreOpener::Refresh);
}

void StoreOpener::UnsubscribeEvents() {
    VN_UIComponents_UIButton::UnsubscribeEvents();
    ::Core::Events::VN_Events_Coin_UpdateCoinCountersEvent::Unsubscribe(this,
                                                                        &StoreOpener::Refresh);
}

void StoreOpener::OnClick() {
    Manager::Instance()->SetToStore();
}

void StoreCloser::OnClick() {
    SendReturn();
}

}  // namespace BaseProject::StoreSystem
