#pragma once
// Tells the player, on screen, that progress cannot be saved and why: shows `label` with the
// save controller's answer (VN_SavingSystem_SaveUtility::ProblemNow) while there is one, and
// hides it once saving works again. Asks a few times a second; a label's text changes only
// when the answer does.

#include <string>

#include "platform/component.h"
#include "platform/object.h"
#include "platform/ui/text.h"

namespace Core {

class SaveTroubleNotice : public engine::Component {
  public:
    static constexpr float kAskEverySeconds = 0.25f;

    engine::Ref<engine::Text> label;
    // What is switched on and off with the notice (the label or a panel holding it); not this
    // object, which keeps asking while the notice is hidden.
    engine::Ref<engine::GameObject> shown;

    void Start() override;
    void Update() override;

  private:
    void Ask();
    float _untilNextAsk = 0;
};

}  // namespace Core
