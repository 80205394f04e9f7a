#pragma once
// Ties the cutting scene together: holds its knife and its slots so other components can
// reach them, loads the upgrade counts when set up, and runs the tap speed-up, which scales
// the knife loop and the bars' rises while it is on.
#include <string_view>

#include "foundation/singleton.h"
#include "platform/object.h"
#include "platform/tween/tween.h"

namespace Game::Morvane::Soap::PiecesParent {
class MVPiecesPriceData;
}

namespace Game::Morvane::AddManager {
class MVSoapAddAndMergeManager;
}

namespace Morvane::Morvane {

namespace Knife {
class KnifeController;
}

class MorvaneGameManager : public Core::VN_Patterns_SingletonMono<MorvaneGameManager> {
  public:
    static constexpr std::string_view kFullTypeName = "Morvane.Morvane.MorvaneGameManager";
    // Room the cutting scene's many short tweens need at once.
    static constexpr int kTweenCapacity = 7000;
    static constexpr int kSequenceCapacity = 30;

    engine::Ref<Knife::KnifeController> knifeController;
    engine::Ref<Game::Morvane::AddManager::MVSoapAddAndMergeManager> soapAddAndMergeManager;
    // What this core's pieces pay by bar level; nullptr: the game data's table. A resource of
    // the running engine, kept for the engine's life.
    const Game::Morvane::Soap::PiecesParent::MVPiecesPriceData* piecesPriceData = nullptr;
    float speedUpDuration = 0.25f;  // seconds of real time after the last tap
    float speedUpMultiplier = 2;
    bool isSpeedUp = false;

    // The speed-up multiplier while the speed-up is on, else the normal factor 1.
    float SpeedMultiplier() const { return isSpeedUp ? speedUpMultiplier : _originalSpeed; }

    void SetUpInstance() override;
    void Start() override;
    // Makes the speed-up timer, paused; it is made once and restarted by every tap.
    void SetSpeedUpTween();
    // Restarts the speed-up timer from zero: on now, off speedUpDuration from now.
    void SpeedUp();
    void SetSpeedUpValue(bool value) { isSpeedUp = value; }

    const engine::Tween& speedUpTween() const { return _speedUpTween; }

  private:
    void SpeedUpStarted();
    void SpeedUpEnded();
    // Gives the knife and every slot the current factor.
    void ApplySpeed(float knifeFactor);

    float _originalSpeed = 1;
    engine::Tween _speedUpTween;
};

}  // namespace Morvane::Morvane
