#pragma once
// A bar of dots that fills step by step (the days of a level, the rooms of the store): each
// dot is not started, half (in progress) or full (finished). The bar is rebuilt from a dot
// template; the dots it drops leave the holder at once, so the holder holds only the new dots
// in the very frame they are made.

#include <vector>

#include "platform/object.h"
#include "platform/prefab.h"
#include "ui/ui_element.h"

namespace engine {
class GameObject;
}

namespace Core::UISystem {

class UiDotsBarElement;

class UiDotsBarControl : public VN_UISystem_UIElement {
  public:
    enum class UiDotBarStep { InProgress = 0, Finish = 1, NotStarted = 2 };

    engine::Ref<engine::GameObject> DotsHolder;
    // One dot, carrying a UiDotsBarElement.
    engine::PrefabPtr dotTemplate;
    // In creation order.
    std::vector<engine::Ref<UiDotsBarElement>> uiDotsBarElements;
    // The dot now in progress; advanced only by SetStep(Finish), reset only by InitTheDotsBar.
    int index = 0;
    // Sibling position of the first dot under the holder (what comes before it is authored).
    int firstSiblingIndex = 1;

    // Drops the dots and makes `value` new ones.
    virtual void InitTheDotsBar(int value);
    // Sets the dot in progress; a Finish moves on to the next. Past the last dot it logs and
    // changes nothing.
    virtual void SetStep(UiDotBarStep uiDotBarStep);
    // Fills the first `count` dots; the dot in progress stays where it is.
    virtual void SetTheCurrentStep(int count);

  private:
    void DropDots();
};

using UiDotBarStep = UiDotsBarControl::UiDotBarStep;

class UiDotsBarElement : public VN_UISystem_UIElement {
  public:
    engine::Ref<engine::GameObject> half;
    engine::Ref<engine::GameObject> full;

    virtual void SetDot(UiDotBarStep dotBarStep);
};

}  // namespace Core::UISystem
