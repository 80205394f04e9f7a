#pragma once
// Hears the picks of every choose bar of kind TChooseBar in the scene (switched off or not)
// while it is enabled; a derived receiver acts in OnObjectSelected.

#include "platform/component.h"
#include "platform/engine.h"

namespace BaseProject::UI {

template <class TChooseBar, class TUiSelectObject, class TItemID>
class VN_UIComponents_ChooseBarReceiver : public engine::Component {
  public:
    using Self = VN_UIComponents_ChooseBarReceiver<TChooseBar, TUiSelectObject, TItemID>;

    void OnEnable() override {
        for (TChooseBar* bar : engine().template FindObjectsOfType<TChooseBar>(true)) {
            bar->AddOptionListener(static_cast<Self*>(this), &Self::OnObjectSelected);
        }
    }
    void OnDisable() override {
        for (TChooseBar* bar : engine().template FindObjectsOfType<TChooseBar>(true)) {
            bar->RemoveOptionListener(static_cast<Self*>(this), &Self::OnObjectSelected);
        }
    }
    virtual void OnObjectSelected(TItemID /*selectedObject*/) {}
};

}  // namespace BaseProject::UI
