/*
 * Shows gestures on request and takes them down when the player reacts. Requests arrive as events
 * or direct calls and meet in the four-argument SetGuide, which marks the guide as on and lets
 * Play pick the hand, the dots or the badge. Update and the Tap listener both lead to Reset, which
 * puts the animators back to rest, clears the flags and runs the stored end action. A list of
 * gestures is a routine that calls SetGuide again and again until Reset clears ListguideOn.
 */
#include "ui/guides/guide_with_type_ui.h"

#include <algorithm>

#include "foundation/events/guide_events.h"
#include "input/input_manager.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/input/pointer_input.h"
#include "platform/render/animator.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "ui/guides/guide_looks.h"
#include "ui/guides/instructions.h"

namespace Core::Guides {

using Events::Guides::VN_Events_SetGuideEvent;
using Events::Guides::VN_Events_SetInstructionEvent;

void VN_Guide_GuideWithTypeUI::SetUpInstance() {
    if (!handAnimator) {
        handAnimator = gameObject()->GetComponentInChildren<engine::Animator>(true);
    }
    // The flag is static, so a value left by an earlier instance would otherwise carry over to
    // this one.
    CanShowGuide = true;
}

// A duplicate, on its way out, hears nothing.
void VN_Guide_GuideWithTypeUI::OnEnable() {
    VN_Patterns_SingletonMono::OnEnable();
    if (!IsDuplicate()) {
        SubscribeEvents();
    }
}

void VN_Guide_GuideWithTypeUI::OnDisable() {
    VN_Patterns_SingletonMono::OnDisable();
    UnsubscribeEvents();
}

void VN_Guide_GuideWithTypeUI::SubscribeEvents() {
    // SetGuide is overloaded, so the cast picks the version that takes the event's four values.
    // UnsubscribeEvents has to name the same one.
    VN_Events_SetGuideEvent::Subscribe(
        this,
        static_cast<void (VN_Guide_GuideWithTypeUI::*)(TypeOfGuide, engine::Vec2, float, bool)>(
            &VN_Guide_GuideWithTypeUI::SetGuide));
    VN_Events_SetInstructionEvent::Subscribe(this, &VN_Guide_GuideWithTypeUI::SetInstructions);
    VN_Input_InputManager::Tap.AddListener(this, &VN_Guide_GuideWithTypeUI::OnTap);
}

void VN_Guide_GuideWithTypeUI::UnsubscribeEvents() {
    VN_Events_SetGuideEvent::Unsubscribe(
        this,
        static_cast<void (VN_Guide_GuideWithTypeUI::*)(TypeOfGuide, engine::Vec2, float, bool)>(
            &VN_Guide_GuideWithTypeUI::SetGuide));
    VN_Events_SetInstructionEvent::Unsubscribe(this, &VN_Guide_GuideWithTypeUI::SetInstructions);
    VN_Input_InputManager::Tap.RemoveListener(this, &VN_Guide_GuideWithTypeUI::OnTap);
}

bool VN_Guide_GuideWithTypeUI::PointerOverInterface() const {
    const engine::EventSystem* events = engine::EventSystem::current();
    if (!events) {
        return false;
    }
    // A press is judged where it began, as the interface judged it.
    return engine().Subsystem<engine::PointerInput>().GetDown() ? events->IsPressOverUI()
                                                                : events->IsPointerOverUI();
}

// The platform reports one pointer and cannot tell a finger from a mouse: a press that begins
// ends the guide, and so does one held for a while after the guide began.
void VN_Guide_GuideWithTypeUI::Update() {
    if (!guideOn || PointerOverInterface()) {
        return;
    }
    const engine::PointerInput& pointer = engine().Subsystem<engine::PointerInput>();
    // The press is checked before the hold, so a new press ends the guide at once. The hold covers
    // a pointer that was already down when the guide began: begun at 10 s, the guide ends once the
    // time passes 12 s with the pointer still held.
    if (pointer.GetDown() || setOffTheGuide) {
        Reset();
        return;
    }
    if (pointer.GetHeld() && engine::Time::time() - lastTime > kHeldSeconds) {
        Reset();
    }
}

void VN_Guide_GuideWithTypeUI::SetGuide(TypeOfGuide typeOfGuide, std::function<void()> onEnd) {
    action = std::move(onEnd);
    SetGuide(typeOfGuide, {0, 0}, 1, true);
}

// Leaves action untouched, so the end action given with a list or by the other overload survives
// each gesture shown here and waits for Reset.
void VN_Guide_GuideWithTypeUI::SetGuide(TypeOfGuide typeOfGuide, engine::Vec2 position, float size,
                                        bool setDotsEnabled) {
    if (!CanShowGuide) {
        return;
    }
    lastTime = engine::Time::time();
    guideOn = true;
    SetSize(size);
    for (const engine::Ref<engine::GameObject>& dot : dots) {
        if (!dot) {
            continue;
        }
        if (auto* image = dot->GetComponent<engine::Image>()) {
            image->set_enabled(setDotsEnabled);
        }
    }
    Play(typeOfGuide, position);
}

void VN_Guide_GuideWithTypeUI::Play(TypeOfGuide type, engine::Vec2 position) {
    switch (AnimatorOf(type)) {
        case GuideAnimator::Hand:
            if (handAnimator) {
                handAnimator->Play(GuideStateName(type));
            }
            return;
        case GuideAnimator::Dots:
            if (dotAnimatorHolder) {
                dotAnimatorHolder->transform()->set_position({position.x, position.y, 0});
            }
            if (dotAnimator) {
                dotAnimator->Play(GuideStateName(type));
            }
            return;
        case GuideAnimator::None:
            if (type == TypeOfGuide::NoAds && noAdsTemplate) {
                // The badge goes away on its own timer; Reset does not remove it.
                engine::GameObject* badge = engine().Instantiate(*noAdsTemplate, transform());
                engine().Destroy(badge, kNoAdsSeconds);
            }
            return;
    }
}

// Only the dotted gesture is scaled; the hand keeps its own size.
void VN_Guide_GuideWithTypeUI::SetSize(float size) {
    if (dotAnimatorHolder) {
        dotAnimatorHolder->transform()->set_localScale({size, size, 0});
    }
}

void VN_Guide_GuideWithTypeUI::SetOffTheGuide() {
    if (guideOn) {
        setOffTheGuide = true;
    }
}

void VN_Guide_GuideWithTypeUI::Reset() {
    if (handAnimator) {
        handAnimator->SetTrigger("Reset");
    }
    if (dotAnimator) {
        dotAnimator->SetTrigger("Reset");
    }
    guideOn = false;
    ListguideOn = false;
    setOffTheGuide = false;
    // The action leaves the member, and the flags are cleared, before it is called. It may
    // therefore start a new guide with a new action, which clearing afterwards would wipe. A
    // second Reset for the same touch finds no action to run.
    std::function<void()> onEnd = std::move(action);
    action = nullptr;
    if (onEnd) {
        onEnd();
    }
}

void VN_Guide_GuideWithTypeUI::SetGuideList(std::vector<TypeOfGuide> typeOfGuides,
                                            std::function<void()> onEnd) {
    action = std::move(onEnd);
    SetGuideList(std::move(typeOfGuides));
}

void VN_Guide_GuideWithTypeUI::SetGuideList(std::vector<TypeOfGuide> typeOfGuides) {
    // NextInList takes a remainder by the list's size, so an empty list must not get through.
    if (typeOfGuides.empty()) {
        return;
    }
    _list = std::move(typeOfGuides);
    ListguideOn = true;
    // A list routine still running simply picks up the new list at its next gesture, and _next
    // keeps its old position. This also holds after a Reset, if the new list comes before the
    // routine has noticed that ListguideOn was cleared.
    if (GuideList && engine().routines().IsRunning(GuideList)) {
        return;
    }
    _next = 0;
    bool shown = false;
    // The step alternates between two halves: show a gesture and wait briefly, then wait out the
    // rest of it. ListguideOn is looked at only before showing, so a list that was ended stops at
    // that point.
    GuideList = StartRoutine([this, shown]() mutable {
        if (!shown) {
            if (!ListguideOn) {
                GuideList = {};
                return engine::Wait::Done();
            }
            shown = true;
            return NextInList();
        }
        shown = false;
        // The rest of the gesture, less a little so the next one follows without a pause.
        engine::AnimatorStateInfo state = handAnimator ? handAnimator->GetCurrentAnimatorStateInfo()
                                                       : engine::AnimatorStateInfo{};
        // The floor matters for short states: length 0.2 at normalizedTime 0 gives -0.1, which
        // becomes no wait.
        return engine::Wait::Seconds(std::max(0.0f, state.length + state.normalizedTime - 0.3f));
    });
}

engine::Wait VN_Guide_GuideWithTypeUI::NextInList() {
    // The remainder is needed here too, since the list may have been swapped for a shorter one:
    // with _next at 4 and three new entries, entry 1 plays and _next becomes 2.
    TypeOfGuide type = _list[_next % _list.size()];
    _next = (_next + 1) % _list.size();
    SetGuide(type, {0, 0}, 1, true);
    // The animator's state is read when this wait is over, not in the same call that asked it to
    // play.
    return engine::Wait::Seconds(0.1f);
}

void VN_Guide_GuideWithTypeUI::SetInstructions(InstructionType type, std::function<void()> onEnd,
                                               float duration) {
    if (CanShowGuide && instructions) {
        instructions->SetInstruction(type, std::move(onEnd), duration);
    }
}

}  // namespace Core::Guides
