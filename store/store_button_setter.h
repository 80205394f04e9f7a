/*
 * Connects the StoreButton on the same object to one store line and has it redraw through
 * SetUpButton, with T naming the item kind to read. FindButton looks the button up and passes it
 * the line, and SetUp redraws it; both purchase callbacks end in SetUp. Callbacks are heard only
 * between OnEnable and OnDisable, so the SetUp in OnEnable also catches up on purchases made while
 * this was disabled.
 */
#pragma once
// Gives a store button its line and keeps it current: set up when enabled, again after every
// purchase on any line (the money left decides coin or ad anew) and after its own.

#include "platform/component.h"
#include "platform/game_object.h"
#include "store/store_button.h"
#include "store/store_events.h"

namespace BaseProject::StoreSystem {

template <class T>
class StoreButtonSetter : public engine::Component {
  public:
    const VN_StoreSystem_StoreUpgradeType* storeUpgradeType = nullptr;

    StoreButton* storeButton() const { return _storeButton.get(); }

    virtual void OnStoreButtonUpgradeInput() { SetUp(); }
    void OnSomethingUpgraded(const VN_StoreSystem_StoreUpgradeType* /*line*/) { SetUp(); }

    void Awake() override { FindButton(); }
    void OnEnable() override {
        // Repeated after Awake so that a storeUpgradeType assigned in between reaches the button
        // before SetUp reads the offer for it.
        FindButton();
        StoreEvents::Upgraded.AddListener(this, &StoreButtonSetter::OnSomethingUpgraded);
        if (StoreButton* button = _storeButton.get()) {
            button->OnUpgradeInput.AddListener(this, &StoreButtonSetter::OnStoreButtonUpgradeInput);
        }
        SetUp();
    }
    void OnDisable() override {
        StoreEvents::Upgraded.RemoveListener(this, &StoreButtonSetter::OnSomethingUpgraded);
        if (StoreButton* button = _storeButton.get()) {
            button->OnUpgradeInput.RemoveListener(this,
                                                  &StoreButtonSetter::OnStoreButtonUpgradeInput);
        }
    }

  private:
    void FindButton() {
        if (!_storeButton) {
            _storeButton =
                engine::Ref<StoreButton>(gameObject()->template GetComponent<StoreButton>());
        }
        // Outside the lookup on purpose: the button is searched for until found, but the line is
        // handed over on each call.
        if (StoreButton* button = _storeButton.get()) {
            button->set_storeUpgradeType(storeUpgradeType);
        }
    }
    void SetUp() {
        if (StoreButton* button = _storeButton.get()) {
            button->SetUpButton<T>();
        }
    }

    engine::Ref<StoreButton> _storeButton;
};

// These subclasses only fix T; storeUpgradeType still has to be set on the instance.
class StoreButtonSetterCouch : public StoreButtonSetter<VN_StoreSystem_CouchUpgradeItemData> {};
class StoreButtonSetterDecor : public StoreButtonSetter<VN_StoreSystem_DecorUpgradeItemData> {};
class StoreButtonSetterWallsAndFloor
    : public StoreButtonSetter<VN_StoreSystem_WallsAndFloorUpgradeItemData> {};

}  // namespace BaseProject::StoreSystem
