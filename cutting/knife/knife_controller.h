#pragma once
// The knife's endless loop: a cut from the start point to the end point and a return, played
// as one looping sequence whose speed the Speed upgrade and the tap speed-up scale. It tells
// its listeners when a cut begins and ends, and moves the start point between the short cut
// (one or two bars) and the long cut (three or four).
#include "cutting/knife/knife_controller_data.h"
#include "foundation/events/event_listener.h"
#include "platform/callback_list.h"
#include "platform/object.h"
#include "platform/transform.h"
#include "platform/tween/sequence.h"
#include "platform/tween/tween.h"

namespace Game::Morvane {
class SpeedData;
namespace Knife {
class KnifeGfxSelector;
}
}  // namespace Game::Morvane

namespace Morvane::Morvane::Knife {

class MVKnife;

class KnifeController : public Core::VN_EventSystem_EventListener {
  public:
    engine::CallbackList<> OnCuttingStart;
    engine::CallbackList<> OnCuttingEnd;
    engine::Ref<Game::Morvane::Knife::KnifeGfxSelector> knifeGfxSelector;
    engine::Ref<MVKnife> knife;
    // Moved by the loop, in world space.
    engine::Ref<engine::Transform> knifeTransform;
    const KnifeControllerDataSO* knifeControllerDataSo = nullptr;
    engine::Ref<engine::Transform> knifeStartPointShort;
    engine::Ref<engine::Transform> knifeEndPoint;
    engine::Ref<engine::Transform> knifeStartPointLong;
    // False: the first loop stays paused.
    bool moveAtAwake = true;
    float tweenTimeScale = 1;

    const KnifeControllerData& Data() const;

    void SetKnifeDestination(bool isLongCut);
    void SetLongCutTween();
    void SetShortCutTween();
    void SetKnifeGfx(bool isWideSoap);
    // Loop speed = the Speed upgrade's active speed × `speed`.
    void SetSpeedUpValue(float speed);
    // Loop speed = the Speed upgrade's active speed × the game manager's current multiplier.
    void SetTweenTimeScaleUpdate();
    void PlayTween();
    // A new loop, playing; the caller sets its time scale.
    engine::Sequence KnifeTween(bool isLongCut);
    void KnifeCutStart();
    void KnifeReturnStart();

    // The first-frame set-up: the knife at the short start point and the first loop. It runs
    // once, on the controller's first frame or before the first change of path, whichever
    // comes first, so a path set before the controller's first frame replaces the first loop
    // instead of running beside it.
    void SetUpFirstLoop();

    // The current loop and the move to the short start point (inactive handles when none).
    const engine::Sequence& knifeTween() const { return _knifeTween; }
    const engine::Tween& knifeRepositionTween() const { return _knifeRepositionTween; }

    void SubscribeEvents() override;
    void UnsubscribeEvents() override;
    void Awake() override;
    void Start() override;

  private:
    Game::Morvane::SpeedData& SpeedUpgrade();
    void KillLoops();
    void StartShortLoop();

    engine::Sequence _knifeTween;
    engine::Tween _knifeRepositionTween;
    Game::Morvane::SpeedData* _speedData = nullptr;
    bool _firstLoopMade = false;
};

}  // namespace Morvane::Morvane::Knife
