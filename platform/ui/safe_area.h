#pragma once
// Keeps its rect inside the screen's safe area: the full parent rect less the insets the screen
// reports (notch, rounded corners, home bar), converted to canvas units. Put it on a child of
// the root canvas that fills it; everything built under it stays clear of the cut-outs.

#include "platform/component.h"
#include "platform/math.h"

namespace engine {

class SafeArea : public Component {
  public:
    // Insets below which nothing moves, in canvas units, so a layout keeps a margin on phones
    // without cut-outs too.
    float minimumMargin = 0;

    // Sets the anchors for the current screen; nothing when screen, scale and margin are as
    // last time.
    void Fit();

    void OnEnable() override;
    void Update() override;

  private:
    struct Fitted {
        float left = -1, right = -1, top = -1, bottom = -1, scale = -1, margin = -1;
        int width = -1, height = -1;
        bool operator==(const Fitted&) const = default;
    } _fitted;
};

}  // namespace engine
