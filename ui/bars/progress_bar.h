#pragma once
// A bar of any number of fills that glide to their targets. It steps them every frame, moves
// their handles, and tells FillEvent (and the one-shot OnFillAction) the position of each fill
// that arrives. A bar fills by id through VN_Events_UI_ProgressBarFillEvent.

#include <string>
#include <vector>

#include "platform/callback_list.h"
#include "platform/object.h"
#include "ui/bars/progress_bar_fill_data.h"
#include "ui/ui_element.h"

namespace engine {
class RectTransform;
}

namespace Core::UISystem {

class VN_UIComponents_ProgressBar : public VN_UISystem_UIElement {
  public:
    // Authored before the bar is enabled; not resized afterwards (the bar listens to each).
    std::vector<VN_UIComponents_ProgressBarFillData> fillData;
    engine::Ref<engine::RectTransform> handleStartTransform;
    engine::Ref<engine::RectTransform> handleEndTransform;
    // Told the position in fillData of each fill that arrives.
    engine::CallbackList<int> FillEvent;
    // Serves one arrival of any bar, then empties itself: set it again for the next one.
    inline static engine::CallbackList<> OnFillAction;

    virtual void SetRatio(float ratio, int targetIndex);
    virtual float GetRatio(int targetIndex) const;
    void Update() override;
    virtual void OnProgressBarFill(VN_UIComponents_ProgressBarFillData& fill);

    void SubscribeEvents() override;
    void UnsubscribeEvents() override;

  private:
    void OnProgressBarFillEvent(std::string elementID, float ratio, int index);
};

}  // namespace Core::UISystem
