/*
 * Moves a knife between a start and an end point in an endless loop and invokes callbacks where
 * the strokes turn. Two tweens share the knife's transform: the loop itself and the glide that
 * leads from a long cut to a short one. Both are killed before a new cut is set up, so they don't
 * pull against each other. The playing speed is kept in tweenTimeScale and has to be applied to
 * each newly built loop.
 */
#include "cutting/knife/knife_controller.h"

#include "cutting/knife/knife_gfx_selector.h"
#include "cutting/knife/mv_knife.h"
#include "cutting/morvane_game_manager.h"
#include "economy/morvane_data.h"
#include "platform/engine.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tween_manager.h"

namespace Morvane::Morvane::Knife {

namespace {
// The loop is left paused this long (real time) before it is played, when it moves at awake.
constexpr float kFirstPlayDelay = 2;
const KnifeControllerData kDefaultData;
}  // namespace

// A controller without a data asset runs on the defaults. The data is asked for whenever a loop is
// built, so a changed asset takes effect with the next loop.
const KnifeControllerData& KnifeController::Data() const {
    return knifeControllerDataSo ? knifeControllerDataSo->knifeControllerData : kDefaultData;
}

Game::Morvane::SpeedData& KnifeController::SpeedUpgrade() {
    if (!_speedData) {
        // The cast is unchecked: the entry registered for Speed must exist and be a SpeedData.
        _speedData = static_cast<Game::Morvane::SpeedData*>(
            MorvaneDataSo::GetUpgradeDataByType(::Morvane::UpgradeType::Speed));
    }
    return *_speedData;
}

void KnifeController::Awake() {
    if (knife) {
        knife->SetKnifeController(this);
    }
}

void KnifeController::Start() {
    SetUpFirstLoop();
}

void KnifeController::SetUpFirstLoop() {
    // Both Start and KillLoops come here. If a cut is chosen before Start, the guard keeps Start
    // from replacing that cut's loop with the first one.
    if (_firstLoopMade) {
        return;
    }
    _firstLoopMade = true;
    knifeTransform->set_position(knifeStartPointShort->position());
    _knifeTween = KnifeTween(false);
    // Has to follow the creation of the loop, because it sets the time scale on _knifeTween.
    SetTweenTimeScaleUpdate();
    if (!moveAtAwake) {
        _knifeTween.Pause();
        return;
    }
    engine()
        .Subsystem<engine::TweenManager>()
        .DelayedCall(
            kFirstPlayDelay, [this] { PlayTween(); }, true)
        .SetTarget(this);
}

void KnifeController::SubscribeEvents() {
    SpeedUpgrade().OnUpgrade.AddListener(this, &KnifeController::SetTweenTimeScaleUpdate);
}

void KnifeController::UnsubscribeEvents() {
    SpeedUpgrade().OnUpgrade.RemoveListener(this, &KnifeController::SetTweenTimeScaleUpdate);
}

void KnifeController::SetKnifeDestination(bool isLongCut) {
    if (isLongCut) {
        SetLongCutTween();
    } else {
        SetShortCutTween();
    }
}

void KnifeController::KillLoops() {
    // Makes the first loop if it is still due, so that it is killed here and cannot appear later.
    SetUpFirstLoop();
    _knifeTween.Kill();
    // A glide left running would reach its end and start a short loop on top of the new cut.
    _knifeRepositionTween.Kill();
}

void KnifeController::SetLongCutTween() {
    KillLoops();
    knifeTransform->set_position(knifeStartPointLong->position());
    _knifeTween = KnifeTween(true);
    _knifeTween.SetTimeScale(tweenTimeScale);
    // The loop's own cut callback comes only after the return stroke, so the first cut is
    // announced here.
    KnifeCutStart();
}

void KnifeController::SetShortCutTween() {
    KillLoops();
    engine::Vec3 shortStart = knifeStartPointShort->position();
    // The glide begins halfway between the two start points: with the short one at x = 2 and the
    // long one at x = 6, the knife is placed at 4 and moves to 2.
    knifeTransform->set_position((shortStart + knifeStartPointLong->position()) * 0.5f);
    auto [speedBased, amount] = Data().GetLongToShortCutTweenData();
    // The callback holds a reference it can test, so nothing happens if the controller is gone
    // when the glide ends.
    engine::Ref<KnifeController> self(this);
    _knifeRepositionTween = engine::TweenPosition(*knifeTransform, shortStart, amount)
                                .SetSpeedBased(speedBased)
                                .OnComplete([self] {
                                    if (KnifeController* controller = self.get()) {
                                        controller->StartShortLoop();
                                    }
                                });
}

void KnifeController::StartShortLoop() {
    _knifeTween = KnifeTween(false);
    _knifeTween.SetTimeScale(tweenTimeScale);
    // The cut is announced only now, after the glide, not when the short cut was requested.
    KnifeCutStart();
}

void KnifeController::SetKnifeGfx(bool isWideSoap) {
    if (!knifeGfxSelector) {
        return;
    }
    knifeGfxSelector->SetGfx(isWideSoap ? Game::Morvane::Knife::KnifeType::Knife
                                        : Game::Morvane::Knife::KnifeType::Razor);
}

void KnifeController::SetSpeedUpValue(float speed) {
    // Computed afresh from the upgrade's speed, so repeated calls don't multiply up: an active
    // speed of 1.5 and a factor of 2 give 3 each time. The stored value also serves loops built
    // later.
    tweenTimeScale = SpeedUpgrade().ActiveSpeed() * speed;
    _knifeTween.SetTimeScale(tweenTimeScale);
}

void KnifeController::SetTweenTimeScaleUpdate() {
    SetSpeedUpValue(MorvaneGameManager::Instance()->SpeedMultiplier());
}

void KnifeController::PlayTween() {
    _knifeTween.Play();
}

engine::Sequence KnifeController::KnifeTween(bool isLongCut) {
    const KnifeControllerData& data = Data();
    // The points are read once per loop, so moving them affects only the next loop built.
    engine::Vec3 end = knifeEndPoint->position();
    engine::Vec3 start = (isLongCut ? knifeStartPointLong : knifeStartPointShort)->position();
    engine::Sequence loop = engine().Subsystem<engine::TweenManager>().NewSequence();
    // One pass goes to the end point, reports the return, comes back and reports the next cut. It
    // finishes where it began, so Restart repeats it without a jump.
    loop.Append(data.MoveTween(*knifeTransform, end, false))
        .AppendCallback([this] { KnifeReturnStart(); })
        .Append(data.MoveTween(*knifeTransform, start, true))
        .AppendCallback([this] { KnifeCutStart(); })
        .SetLoops(-1, engine::LoopType::Restart)
        .SetTarget(this);
    return loop;
}

void KnifeController::KnifeCutStart() {
    OnCuttingStart.Invoke();
}

void KnifeController::KnifeReturnStart() {
    OnCuttingEnd.Invoke();
}

}  // namespace Morvane::Morvane::Knife
