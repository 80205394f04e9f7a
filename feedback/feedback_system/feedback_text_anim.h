#pragma once
// Animated praise: a caption shown in capitals with "!" for a moment (FeedBackTextWAnim), and
// pop-ups made as copies of a template that destroy themselves when their animation is over
// (FeedBackTextWithAnim with its AnimatedFeedbackText template).

#include <string>

#include "feedback/feedback_system/feedback_base.h"
#include "platform/object.h"
#include "platform/prefab.h"
#include "platform/routine.h"

namespace engine {
class Animator;
class TextGraphic;
}  // namespace engine

namespace Core::FeedbackSystem {

class VN_FeedbackSystem_FeedBackTextWAnim : public VN_FeedbackSystem_FeedbackBase {
  public:
    static constexpr float kShowSeconds = 1.8f;

    engine::Ref<engine::TextGraphic> feedbackText;
    engine::Ref<engine::Animator> animator;

    using VN_FeedbackSystem_FeedbackBase::Play;
    // Shows "TEXTNAME!" for 1.8 game seconds; a play while showing shows the new text and
    // starts the time again.
    void Play(const std::string& textName) override;

  private:
    void FollowMainCamera();
    engine::RoutineHandle _showRoutine;
};

// The template of a pop-up: its animator, its text, how long a copy lives and the state its
// animator plays. `source` is the prefab this template was built from; copies are built from
// it too, since the engine copies prefabs, not live objects.
class VN_FeedbackSystem_AnimatedFeedbackText : public engine::Component {
  public:
    engine::Ref<engine::Animator> targetAnimator;
    engine::Ref<engine::TextGraphic> targetText;
    float animTime = 2;
    std::string animationName = "animationName";
    engine::PrefabPtr source;
};

class VN_FeedbackSystem_FeedBackTextWithAnim : public VN_FeedbackSystem_FeedbackBase {
  public:
    engine::Ref<VN_FeedbackSystem_AnimatedFeedbackText> animatedTextTemplate;

    // Play(text) with the template's current text.
    void Play() override;
    // A copy of the template beside it, active, animating and showing `text`, destroyed after
    // the template's animTime; returns nothing without a template.
    void Play(const std::string& text) override;
};

}  // namespace Core::FeedbackSystem
