#pragma once
// The sliding bar with three stars: each is won once, at the first positive time, above 50 and
// above 95, playing its animator state; stars are never lost, and one step may win several.

#include "platform/object.h"
#include "ui/bars/round_bar.h"

namespace engine {
class Animator;
}

namespace Core::UISystem {

class RoundBarControlWithStarsSystem : public RoundBarControl {
  public:
    int stars = 0;
    // Its own object's, taken when it is created.
    engine::Ref<engine::Animator> animator;

    void Awake() override;
    void SetCurrentTime(float time) override;
    int GetNumberOfStars() const { return stars; }

  private:
    void WinStar(const char* state);
};

}  // namespace Core::UISystem
