#pragma once
// A button that gives under the finger: pressed while it can be used, it shrinks a little,
// and springs back when the finger lifts, so a tap is felt before the purchase shows.

#include "platform/component.h"
#include "platform/tween/tween.h"
#include "platform/ui/pointer_handlers.h"

namespace content {

class PressScale : public engine::Component,
                   public engine::PointerDownHandler,
                   public engine::PointerUpHandler {
  public:
    float pressedScale = 0.92f;
    float pressSeconds = 0.06f;
    float releaseSeconds = 0.22f;

    void OnPointerDown(engine::PointerEvent& event) override;
    void OnPointerUp(engine::PointerEvent& event) override;
    void OnDisable() override;

  private:
    engine::Tween _tween;
    bool _pressed = false;
};

}  // namespace content
