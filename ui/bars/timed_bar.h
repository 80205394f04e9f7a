#pragma once
// The timed fill bar: an image fills as a time runs towards its maximum (flipped) or empties
// as it runs out (a countdown). The variant with a star at the end grows its star in once
// when the bar becomes full.

#include "platform/component.h"
#include "platform/object.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace Core::UISystem {

struct ShootBarData {
    static constexpr float MaxValue = 1.0f;
    float MaxValueOfTime = 1;
    float CurrentValue = 0;
    bool flip = false;

    // Ignored unless maxOfTime > 0.
    void SetMaxOfTime(float maxOfTime, bool flipped);
    // The fill for the time, 0..1: its share of the maximum (flipped) or the share left.
    float GetTheCurrent(float currentTime) const;
};

class Bar : public engine::Component {
  public:
    engine::Ref<engine::Image> FullBarImage;
    ShootBarData data;

    // The maximum and direction (when MaxValue > 0); the image starts empty.
    void InitTheBar(float MaxValue, bool flip);
    virtual void SetCurrentTime(float time);
    // As at the maximum time: full when flipped, empty otherwise.
    void SetTheBarZero() { SetCurrentTime(data.MaxValueOfTime); }
};

class BarWithStarInTheEnd : public Bar {
  public:
    engine::Ref<engine::GameObject> star;

    // The star starts at scale 0.
    void Awake() override;
    // Once the bar is exactly full, the star grows to full size over half a second. It grows
    // once per filling: a bar that stays full keeps its tween playing out, and only a bar that
    // fell short and filled again starts it anew.
    void SetCurrentTime(float time) override;

  private:
    bool _starShown = false;
};

}  // namespace Core::UISystem
