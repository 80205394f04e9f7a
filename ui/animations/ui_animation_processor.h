#pragma once
// Shows or hides a list of animatable objects together and reports how long that takes, for
// screens that sequence several widgets.

#include <vector>

#include "platform/game_object.h"
#include "platform/object.h"

namespace Morvane::UI {

// A component that can be shown and hidden; each returns the seconds it takes.
class IUIAnimatable {
  public:
    virtual ~IUIAnimatable() = default;
    virtual float Show() = 0;
    virtual float Hide() = 0;
};

struct VN_UISystem_AnimatableData {
    float delay = 0;
    engine::Ref<engine::GameObject> animatable;

    // The animatable component on `animatable`, or nullptr.
    IUIAnimatable* UIAnimatable() const;
};

// Every entry starts at once; its delay only adds to the reported time.
struct UIAnimationProcessor {
    std::vector<VN_UISystem_AnimatableData> animatableData;
    bool isShowing = false;

    // 0 when already showing; else the largest delay + Show() over the entries.
    float Show();
    // 0 when not showing; else the largest delay + Hide() over the entries.
    float Hide();

  private:
    float Run(bool show);
};

}  // namespace Morvane::UI
