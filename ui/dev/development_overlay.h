#pragma once
// The development overlay: the frame time and buttons to win or lose the level, add coins and
// wipe the saves. It is there only in Development (the authored mode, or asked for when the run
// starts: `--development`, `#dev` on the web); in Release, a player's game, it switches itself
// off at once and costs nothing per frame.

#include <string>

#include "platform/callback_list.h"
#include "platform/component.h"
#include "platform/object.h"

namespace engine {
class Button;
class TextGraphic;
}  // namespace engine

namespace Core::UISystem {

class DevelopmentOverlay : public engine::Component {
  public:
    // The level's state host adds its SetWinState / SetLoseState here while a level plays;
    // the buttons only ask.
    inline static engine::CallbackList<> WinRequested;
    inline static engine::CallbackList<> LoseRequested;

    engine::Ref<engine::TextGraphic> frameTimeText;
    engine::Ref<engine::Button> winButton, loseButton, addCoinsButton, wipeSavesButton;
    // Coins one tap of the add button gives.
    int coinsToAdd = 1000;
    // Seconds between two writes of the frame time, so the text does not churn every frame.
    float refreshSeconds = 0.25f;

    // Off for good unless the run is in Development.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void WinLevel();
    void LoseLevel();
    void AddCoins();
    void WipeSaves();

    // The frame time, smoothed over the last frames, in milliseconds.
    float averageFrameMilliseconds() const { return _average * 1000; }
    // "16.7 ms".
    static std::string FrameTimeText(float milliseconds);

  private:
    float _average = 0;
    float _sinceRefresh = 0;
};

}  // namespace Core::UISystem
