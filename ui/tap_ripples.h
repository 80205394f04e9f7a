#pragma once
// Where the finger lands on the table a ring spreads and fades, so a player sees each tap
// answered. A few rings on the HUD canvas are reused in turn; they run on real time, as the
// speed-up they announce does.

#include <vector>

#include "input/input_handler.h"
#include "platform/object.h"
#include "platform/ui/image.h"

namespace Morvane::Ui {

class TapRipples : public Core::VN_Input_InputHandler {
  public:
    // The rings, made switched off under a screen-space canvas (world units are pixels).
    std::vector<engine::Ref<engine::Image>> rings;
    float seconds = 0.35f;
    float startSize = 30, endSize = 130;  // pixels across
    engine::Color color{1, 1, 1, 0.8f};

    void OnTap() override;
    void Update() override;

  private:
    std::vector<float> _ages;  // per ring; below 0 when it is not showing
    std::size_t _next = 0;
};

}  // namespace Morvane::Ui
