/*
 * Shows a praise text in one of two ways. The caption reuses a single text and animator, and its
 * routine shows them, waits and hides them, so a new play replaces the old one. The pop-up builds
 * a fresh copy of its template for each play, so several can be on screen together, each with its
 * own end.
 */
#include "feedback/feedback_system/feedback_text_anim.h"

#include <algorithm>
#include <cctype>

#include "input/input_manager.h"
#include "platform/debug.h"
#include "platform/engine.h"
#include "platform/render/animator.h"
#include "platform/render/camera.h"
#include "platform/tween/transform_tweens.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"

namespace Core::FeedbackSystem {

namespace {

// Works byte by byte, and toupper needs a value that is not negative, hence the unsigned char.
// "not bad" becomes "NOT BAD".
std::string Capitals(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// Switches the component's whole scene object, and skips a reference that is empty, so a caption
// without an animator still works.
void SetActive(engine::Component* component, bool active) {
    if (component) {
        component->gameObject()->SetActive(active);
    }
}

}  // namespace

void VN_FeedbackSystem_FeedBackTextWAnim::FollowMainCamera() {
    // A caption on a screen canvas is in front of the camera already; parenting it to the
    // camera would move the whole canvas by the camera's placement.
    if (gameObject()->GetComponentInParent<engine::Canvas>(true)) {
        return;
    }
    engine::Camera* camera = VN_Input_InputManager::Instance()->MainCam();
    if (!camera) {
        return;
    }
    transform()->SetParent(camera->transform());
    // Only the local x is brought to 0, which centres the caption sideways on the camera.
    engine::TweenLocalPositionX(*transform(), 0, 0);
}

void VN_FeedbackSystem_FeedBackTextWAnim::Play(const std::string& textName) {
    FollowMainCamera();
    // The old routine would hide the new text too early: with plays at 0 and 1 second, the caption
    // would go at 1.8 instead of 2.8.
    StopRoutine(_showRoutine);
    std::string shown = Capitals(textName) + "!";
    bool first = true;
    // Runs in two steps told apart by `first`: one shows and waits, the next hides. The text is
    // captured by value because textName may be gone by then.
    _showRoutine = StartRoutine([this, shown, first]() mutable -> engine::Wait {
        if (first) {
            first = false;
            SetActive(animator.get(), true);
            if (engine::TextGraphic* text = feedbackText.get()) {
                text->set_text(shown);
            }
            SetActive(feedbackText.get(), true);
            return engine::Wait::Seconds(kShowSeconds);
        }
        SetActive(feedbackText.get(), false);
        SetActive(animator.get(), false);
        return engine::Wait::Done();
    });
}

void VN_FeedbackSystem_FeedBackTextWithAnim::Play() {
    VN_FeedbackSystem_AnimatedFeedbackText* pattern = animatedTextTemplate.get();
    engine::TextGraphic* text = pattern ? pattern->targetText.get() : nullptr;
    // With no template the empty string still goes on to Play(text), which logs the error.
    Play(text ? text->text() : std::string());
}

void VN_FeedbackSystem_FeedBackTextWithAnim::Play(const std::string& text) {
    VN_FeedbackSystem_AnimatedFeedbackText* pattern = animatedTextTemplate.get();
    if (!pattern || !pattern->source) {
        Debug::LogError("Feedback: [" + gameObject()->name() + "] has no pop-up template");
        return;
    }
    // Built from the prefab, so changes made to the live template's text or animator do not carry
    // over. The copy goes under the template's parent.
    engine::GameObject* copy =
        engine().Instantiate(*pattern->source, pattern->transform()->parent());
    copy->SetActive(true);
    // From here on the copy's own parts are used, which leaves the template untouched.
    auto* popUp = copy->GetComponentInChildren<VN_FeedbackSystem_AnimatedFeedbackText>(true);
    if (!popUp) {
        // A copy without this component could not show the text, so it is removed at once.
        engine().Destroy(copy);
        return;
    }
    if (engine::Animator* animator = popUp->targetAnimator.get()) {
        animator->Play(popUp->animationName);
    }
    if (engine::TextGraphic* shown = popUp->targetText.get()) {
        shown->set_text(text);
    }
    // The lifetime comes from the live template, while the animation name above comes from the
    // copy. With an animTime of 2, plays at 0 and 0.5 seconds end at 2 and 2.5.
    engine().Destroy(copy, pattern->animTime);
}

}  // namespace Core::FeedbackSystem
