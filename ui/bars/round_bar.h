#pragma once
// The sliding bar: an image slides in from the left as a time runs towards its maximum (or,
// unflipped, as it runs out), with the time beside it as a percentage rounded half away from
// zero ("1%" at 0.5). Its value glides through a smoother; SetTarget and SetCurrent reach a
// bar by its element id.

#include <string>

#include "economy/speed_calculator.h"
#include "platform/callback_list.h"
#include "platform/object.h"
#include "ui/ui_element.h"

namespace engine {
class Image;
class TextGraphic;
}  // namespace engine

namespace Core::UISystem {

struct RoundBarData {
    static constexpr float MaxValue = 1.0f;
    float MaxValueOfTime = 1;
    float CurrentValue = 0;
    // The bar's width in canvas units.
    float width = 0;
    bool flip = false;

    void SetMaxOfTime(float maxOfTime, bool flipped, float barWidth);
    // How much of the bar the time covers, 0..1: the time's share of the maximum (flipped) or
    // the share left.
    float GetTheCurrent(float currentTime) const;
};

// "1%" for 0.5, "2%" for 1.5: halves away from zero.
std::string PercentHalfAwayFromZero(float percent);

class RoundBarControl : public VN_UISystem_UIElement {
  public:
    engine::Ref<engine::Image> FullBarImage;
    engine::Ref<engine::Image> BarImage;
    engine::Ref<engine::TextGraphic> text;
    RoundBarData data;
    VN_SpeedCalculator speedCalculator;

    // (element id, ratio): the smoother's target, or its value at once, of the bar of that id.
    inline static engine::CallbackList<const std::string&, float> SetTarget;
    inline static engine::CallbackList<const std::string&, float> SetCurrent;

    void Start() override;
    void Update() override;
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;

    void SetUp(float MaxValue, bool flip);
    virtual void SetCurrentTime(float time);
    void SetRatio(float ratio) { speedCalculator.targetValue = ratio; }
    void SetCurrentValue(const std::string& targetID, float ratio);
    void SetTargetValue(const std::string& targetID, float ratio);

  private:
    void SlideTo(float x);
};

}  // namespace Core::UISystem
