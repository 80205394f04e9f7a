#pragma once
// The base of the show and hide animations that UI elements start on their objects and below:
// a kind tweens in and out, this base delays and guards the two directions (ui/README.md).

#include <string>

#include "foundation/events/event_listener.h"
#include "platform/ease.h"
#include "platform/object.h"
#include "platform/tween/tween.h"

namespace engine {
class RectTransform;
}

namespace Morvane::UI {

class VN_UIComponents_AnimationBase : public Core::VN_EventSystem_EventListener {
  public:
    // Plays the entrance, by itself, each time the component is enabled.
    bool makeAuto = false;
    // Seconds of each tween.
    float duration = 0.5f;
    // The slide's and the size's ease; the other kinds use the tween library's default.
    engine::Ease ease = engine::Ease::InOutSine;
    // Seconds between the call and the start of the entrance, or of the exit: the tween's own
    // delay, so an entrance of delay 0.3 and duration 0.5 ends exactly 0.8 s after the call.
    float activationDelay = 0;
    float deactivationDelay = 0;
    // What the slide and size kinds move; its own rect unless authored otherwise.
    engine::Ref<engine::RectTransform> rectTransform;

    // The rect above, looked up on first use; nullptr on an object without a rect transform.
    engine::RectTransform* RectTransform();
    // From the moment an entrance starts moving until an exit starts.
    bool IsShowing() const { return _isShowing; }
    // For the element's immediate forms, after the jump: also forgets an exit under way.
    void set_IsShowing(bool value);

    // "<instance id>_Show_Animation" and "<instance id>_Hide_Animation": every tween of this
    // component carries one.
    const std::string& ShowAnimID();
    const std::string& HideAnimID();

    // The hidden start state of an entrance, applied at once (unless the component is still
    // shown, or on its way out: then the entrance turns back from where it is).
    virtual void SetActivateValues() {}
    // The entrance tween, tagged; the base delays it and drops it if another entrance runs.
    virtual engine::Tween StartActivateAnimation(const std::string& ShowAnimID) = 0;
    virtual void PlayActivateAnim();
    // The start state of an exit, applied at once when the component is showing.
    virtual void SetDeactivateValues() {}
    // The exit tween, tagged; the base delays it and drops it unless the component shows.
    virtual engine::Tween StartDeactivateAnimation(const std::string& HideAnimID) = 0;
    virtual void PlayDeactivateAnim();
    // Jumps to the hidden or the shown state.
    virtual void DeactivateImmediate() = 0;
    virtual void ActivateImmediate() = 0;

    // Stop, without completing them, the tweens of one direction, waiting or running.
    void KillShowAnimations();
    void KillHideAnimations();

    // Enabling with makeAuto plays the entrance anew; disabling lets a direction under way
    // jump to its end and drops the ones still waiting, so nothing rests half-way.
    void OnEnable() override;
    void OnDisable() override;

  protected:
    // The rect, or nullptr with an error naming the object and what needed it.
    engine::RectTransform* RequireRect(const char* kind);

  private:
    void BeginEntrance(engine::Tween entrance);
    void BeginExit(engine::Tween exit);
    static void Finish(engine::Tween& running);

    bool _isShowing = false;
    // An exit started and was neither finished by a disable nor followed by an entrance.
    bool _leaving = false;
    engine::Tween _entrance;
    engine::Tween _exit;
    std::string _showAnimID;
    std::string _hideAnimID;
};

}  // namespace Morvane::UI
