/*
 * Passes ratios to the fills and announces their arrivals. A ratio comes from SetRatio or from an
 * event carrying this bar's id, and only sets a target; Update then moves the fills frame by
 * frame. A fill that arrives calls back OnProgressBarFill, which runs the shared one-shot action
 * first and FillEvent second. Arrivals are heard only between SubscribeEvents and
 * UnsubscribeEvents.
 */
#include "ui/bars/progress_bar.h"

#include "foundation/events/ui_events.h"
#include "platform/ui/rect_transform.h"

namespace Core::UISystem {

using Events::UIEvents::VN_Events_UI_ProgressBarFillEvent;

void VN_UIComponents_ProgressBar::SetRatio(float ratio, int targetIndex) {
    fillData[targetIndex].SetRatio(ratio);
}

float VN_UIComponents_ProgressBar::GetRatio(int targetIndex) const {
    // The gliding value, not the target: right after SetRatio(1, 0) on a fill resting at 0.2 this
    // still gives 0.2.
    return fillData[targetIndex].CurrentValue();
}

void VN_UIComponents_ProgressBar::Update() {
    for (VN_UIComponents_ProgressBarFillData& fill : fillData) {
        fill.Update();
        // Comes after fill.Update(), which computes the looped value that places the handle.
        if (fill.setHandle && handleStartTransform && handleEndTransform) {
            fill.SetHandle(*handleStartTransform, *handleEndTransform);
        }
    }
}

void VN_UIComponents_ProgressBar::OnProgressBarFill(VN_UIComponents_ProgressBarFillData& fill) {
    if (!OnFillAction.empty()) {
        // Emptied before it runs, so an action that sets the next one keeps it.
        engine::CallbackList<> once = OnFillAction;
        OnFillAction.RemoveAllListeners();
        once.Invoke();
    }
    // Subtracting addresses gives the position, so the third fill yields 2. The fill must be an
    // element of fillData itself, never a copy.
    FillEvent.Invoke(static_cast<int>(&fill - fillData.data()));
}

void VN_UIComponents_ProgressBar::OnProgressBarFillEvent(std::string elementID, float ratio,
                                                         int index) {
    if (elementID == id) {
        SetRatio(ratio, index);
    }
}

void VN_UIComponents_ProgressBar::SubscribeEvents() {
    VN_UISystem_UIElement::SubscribeEvents();
    VN_Events_UI_ProgressBarFillEvent::Subscribe(
        this, &VN_UIComponents_ProgressBar::OnProgressBarFillEvent);
    for (VN_UIComponents_ProgressBarFillData& fill : fillData) {
        fill.FillEvent.AddListener(this, &VN_UIComponents_ProgressBar::OnProgressBarFill);
    }
}

void VN_UIComponents_ProgressBar::UnsubscribeEvents() {
    VN_UISystem_UIElement::UnsubscribeEvents();
    VN_Events_UI_ProgressBarFillEvent::Unsubscribe(
        this, &VN_UIComponents_ProgressBar::OnProgressBarFillEvent);
    for (VN_UIComponents_ProgressBarFillData& fill : fillData) {
        fill.FillEvent.RemoveListener(this, &VN_UIComponents_ProgressBar::OnProgressBarFill);
    }
}

}  // namespace Core::UISystem
