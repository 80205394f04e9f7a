#pragma once
// Stretches its rect over the whole of its root canvas, whatever insets the rects it sits in
// have: the backdrop of a screen whose pieces are laid out in the safe area reaches the
// screen's edges instead of leaving the margin bare. The rect keeps its place in the hierarchy,
// so it shows and hides with its screen.

#include "platform/component.h"

namespace engine {

class ScreenCover : public Component {
  public:
    // Sets the rect for where its parent stands now.
    void Fit();

    void OnEnable() override;
    // After the safe areas have fitted this frame's screen.
    void LateUpdate() override;
};

}  // namespace engine
