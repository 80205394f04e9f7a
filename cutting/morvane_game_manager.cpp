/*
 * Runs the tap speed-up of the cutting scene with one reusable timer. SpeedUp() restarts the
 * timer; its play callback turns the speed-up on and its end callback turns it off. Both pass the
 * change through ApplySpeed() to the knife and the bars in the slots.
 */
#include "cutting/morvane_game_manager.h"

#include "cutting/knife/knife_controller.h"
#include "cutting/soap/mv_soap_controller.h"
#include "economy/add_manager/mv_soap_add_and_merge_manager.h"
#include "economy/morvane_data.h"
#include "platform/engine.h"
#include "platform/tween/tween_manager.h"

namespace Morvane::Morvane {

void MorvaneGameManager::SetUpInstance() {
    engine().Subsystem<engine::TweenManager>().SetCapacity(kTweenCapacity, kSequenceCapacity);
    MorvaneDataSo::MorvanesData().morvaneData.Load();
}

void MorvaneGameManager::Start() {
    SetSpeedUpTween();
}

// The timer starts paused so that making it speeds nothing up, and auto-kill is off so that a
// finished timer can be restarted.
void MorvaneGameManager::SetSpeedUpTween() {
    _speedUpTween.Kill();
    _speedUpTween = engine()
                        .Subsystem<engine::TweenManager>()
                        .DelayedCall(
                            speedUpDuration, [this] { SpeedUpEnded(); }, true)
                        .SetAutoKill(false)
                        .OnPlay([this] { SpeedUpStarted(); })
                        .SetTarget(this)
                        .Pause();
}

void MorvaneGameManager::SpeedUp() {
    _speedUpTween.Restart(true);
}

void MorvaneGameManager::SpeedUpStarted() {
    isSpeedUp = true;
    ApplySpeed(speedUpMultiplier);
}

void MorvaneGameManager::SpeedUpEnded() {
    isSpeedUp = false;
    ApplySpeed(_originalSpeed);
}

// The bars read SpeedMultiplier(), not knifeFactor, so isSpeedUp must be set before this call.
void MorvaneGameManager::ApplySpeed(float knifeFactor) {
    if (Knife::KnifeController* knife = knifeController.get()) {
        knife->SetSpeedUpValue(knifeFactor);
    }
    if (auto* slots = soapAddAndMergeManager.get()) {
        for (Game::Morvane::AddManager::SoapSlot& slot : slots->soapSlots) {
            if (slot.soapController) {
                slot.soapController->SetSpeedUpValue(SpeedMultiplier());
            }
        }
    }
}

}  // namespace Morvane::Morvane
