#pragma once
// How an upgrade button answers beyond its tint: a tap on it while greyed shakes it a little
// (the money is short), and once its upgrade is maxed it wears the finished look (a gold
// face and a "MAX" badge) while keeping whatever interactable state the buttons' rules give it.

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/math.h"
#include "platform/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace Game::Morvane {
class UpgradableData;
}

namespace Morvane::Ui {

class ButtonAnswers : public engine::Component {
  public:
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> face;                   // tinted gold once maxed
    engine::Ref<engine::GameObject> maxBadge;          // shown once maxed
    Game::Morvane::UpgradableData* upgrade = nullptr;  // nullptr: never maxed
    engine::Color maxedColor{1.0f, 0.8f, 0.3f, 1};
    float shakeSeconds = 0.3f, shakePixels = 7;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Shake();

  private:
    float _shakeAge = -1;
    float _restX = 0;
    bool _maxedShown = false;
    engine::Color _faceColor{1, 1, 1, 1};
};

}  // namespace Morvane::Ui
