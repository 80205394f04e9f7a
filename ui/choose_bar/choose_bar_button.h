#pragma once
// A choose-bar option button of option type T. A concrete kind says which option it holds
// and under which names it reports (GetOption, SetOption, GetEventName, GetID).

#include <any>
#include <functional>
#include <utility>

#include "platform/ui/button.h"
#include "ui/choose_bar/choose_bar_button_base.h"

namespace BaseProject::UI {

template <class T>
class VN_UIComponents_ChooseBarButton : public VN_UIComponents_ChooseBarButtonBase {
  public:
    using Option = T;

    // The bar's listener; a click picks through it (see OnButtonClicked). Replaces an earlier one.
    virtual void SetListener(std::function<void(T)> action) {
        _action = std::move(action);
        if (engine::Button* button = Button()) {
            button->onClick.RemoveListener(this);
            button->onClick.AddListener([this] { OnButtonClicked(); }, this);
        }
    }
    virtual T GetOption() const = 0;
    virtual void SetOption(T option) = 0;
    // Casts and forwards; an object of another type is a caller error (std::bad_any_cast).
    virtual void SetOption(const std::any& obj) { SetOption(std::any_cast<T>(obj)); }

    void OnDestroy() override {
        if (engine::Button* button = Button()) {
            button->onClick.RemoveListener(this);
        }
        VN_UIComponents_ChooseBarButtonBase::OnDestroy();
    }

  protected:
    void Pick() override {
        if (_action) {
            _action(GetOption());
        }
    }

  private:
    std::function<void(T)> _action;
};

}  // namespace BaseProject::UI
