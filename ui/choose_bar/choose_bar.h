#pragma once
// A row of option buttons from which the player picks one option of type T; TUiSelectObject
// is the button kind. A pick clears every highlight, plays the selection haptic and tells the
// bar's listeners (receivers elsewhere in the scene) the option.

#include <algorithm>
#include <any>
#include <string>
#include <vector>

#include "feedback/vibration.h"
#include "platform/callback_list.h"
#include "platform/debug.h"
#include "platform/game_object.h"
#include "ui/choose_bar/ichoose_bar.h"
#include "ui/ui_element.h"
#include "ui/widgets/small_widgets.h"

namespace BaseProject::UI {

template <class T, class TUiSelectObject>
class VN_UIComponents_ChooseBar : public ::Core::UISystem::VN_UISystem_UIElement,
                                  public IChooseBar {
  public:
    // The option buttons among its descendants (switched off or not), found on first use.
    const std::vector<engine::Ref<TUiSelectObject>>& UiChooseOptions() {
        if (_uiChooseOptions.empty()) {
            for (TUiSelectObject* button :
                 gameObject()->template GetComponentsInChildren<TUiSelectObject>(true)) {
                _uiChooseOptions.emplace_back(button);
            }
        }
        return _uiChooseOptions;
    }

    // Numbers the buttons and listens to each.
    void Awake() override {
        ::Core::UISystem::VN_UISystem_UIElement::Awake();
        const auto& buttons = UiChooseOptions();
        for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
            if (TUiSelectObject* button = buttons[i].get()) {
                button->Init(i);
                button->SetListener([this](T op) { SetOptionData(op); });
            }
        }
    }

    float Show() override {
        ::Core::UISystem::VN_UIComponents_ChooseBarHelper::isChooseBarEnable = true;
        return ::Core::UISystem::VN_UISystem_UIElement::Show();
    }
    float Hide() override {
        ::Core::UISystem::VN_UIComponents_ChooseBarHelper::isChooseBarEnable = false;
        return ::Core::UISystem::VN_UISystem_UIElement::Hide();
    }

    // Every button's option, in button order.
    virtual std::vector<T> GetAllOptions() {
        std::vector<T> options;
        for (const auto& button : UiChooseOptions()) {
            if (button) {
                options.push_back(button->GetOption());
            }
        }
        return options;
    }

    void SortButtons(std::vector<std::any>& requestedOptions) override {
        std::vector<T> typed;
        for (const std::any& option : requestedOptions) {
            typed.push_back(std::any_cast<T>(option));
        }
        SortButtons(typed);
        requestedOptions.assign(typed.begin(), typed.end());
    }
    virtual void SortButtons(std::vector<T>& requestedOptions);
    virtual void DisablePressedButtons() {}
    virtual void OnSetOptioEvent(T op) {
        if (_onSetOptioEvent.empty()) {
            return;
        }
        Vibration::Instance()->Selection();
        _onSetOptioEvent.Invoke(op);
    }

    // What every button's click reaches: the highlights go, then the pick is told.
    void SetOptionData(T op) {
        for (const auto& button : UiChooseOptions()) {
            if (button) {
                button->SomeOptionSelecetd();
            }
        }
        OnSetOptioEvent(op);
    }

    void SetLockOff(int i) {
        const auto& buttons = UiChooseOptions();
        if (i >= 0 && i < static_cast<int>(buttons.size()) && buttons[i]) {
            buttons[i]->SetLock(false);
        }
    }

    // A listener is in the list at most once.
    template <class R>
    void AddOptionListener(R* receiver, void (R::*method)(T)) {
        if (!_onSetOptioEvent.Contains(receiver, method)) {
            _onSetOptioEvent.AddListener(receiver, method);
        }
    }
    template <class R>
    void RemoveOptionListener(R* receiver, void (R::*method)(T)) {
        _onSetOptioEvent.RemoveListener(receiver, method);
    }

  protected:
    engine::CallbackList<T> _onSetOptioEvent;

  private:
    std::vector<engine::Ref<TUiSelectObject>> _uiChooseOptions;
};

// Each requested option, taken from the last, goes to the insertion place: just after the
// last child without a button seen so far, so the first requested ends up first.
template <class T, class TUiSelectObject>
void VN_UIComponents_ChooseBar<T, TUiSelectObject>::SortButtons(std::vector<T>& requestedOptions) {
    std::reverse(requestedOptions.begin(), requestedOptions.end());
    Debug::Log("Sorting buttons " + gameObject()->name());
    const auto& buttons = UiChooseOptions();
    if (buttons.empty() || !buttons.front() || !buttons.front()->gameObject()->parent()) {
        return;
    }
    engine::GameObject& row = *buttons.front()->gameObject()->parent();
    int insertAt = 0;
    for (const T& wanted : requestedOptions) {
        std::vector<engine::GameObject*> children;
        for (const auto& child : row.children()) {
            children.push_back(child.get());
        }
        for (int i = 0; i < static_cast<int>(children.size()); ++i) {
            auto* button = children[i]->template GetComponent<TUiSelectObject>();
            if (!button) {
                insertAt = i + 1;
                continue;
            }
            if (button->GetOption() == wanted) {
                children[i]->transform()->SetSiblingIndex(insertAt);
                break;
            }
        }
    }
}

}  // namespace BaseProject::UI
