#pragma once
// A praise text that fades in, holds and fades out: each play shows a random entry of its pool
// in the entry's colour. Plays closer than a tenth of a second of game time apart count once;
// a play during the fade changes the text and colour without restarting the fade.

#include <limits>

#include "feedback/feedback_system/feedback_base.h"
#include "feedback/feedback_system/feedback_info.h"
#include "platform/object.h"
#include "platform/routine.h"

namespace engine {
class TextGraphic;
}

namespace Core::FeedbackSystem {

class VN_FeedbackSystem_FeedBackText : public VN_FeedbackSystem_FeedbackBase {
  public:
    static constexpr float kDebounceSeconds = 0.1f;
    // Alpha per second each way, and the hold between, in real seconds.
    static constexpr float kFadeRate = 4;
    static constexpr float kHoldSeconds = 0.4f;

    engine::Ref<engine::TextGraphic> text;
    VN_FeedbackSystem_FeedbackTextData feedback;

    using VN_FeedbackSystem_FeedbackBase::Play;
    void Play() override;

    bool isShowing() const;

  private:
    engine::RoutineStep ShowAndHide();

    float _lastTime = -std::numeric_limits<float>::infinity();
    engine::RoutineHandle _showAndHideRoutine;
};

}  // namespace Core::FeedbackSystem
