#pragma once
// Lines up the active children of its rect in a row or a column, each at its own size, with a
// gap between them and padding inside the rect. Children are placed by their centres (anchors
// and pivots set to the middle); a row or column shorter than the rect sits at the start, the
// middle or the end of it. Rearranges after each frame's updates, so children added, removed,
// shown or hidden (a dots bar rebuilt) are in line before the frame is drawn; Arrange() does it
// at once.

#include "platform/component.h"
#include "platform/math.h"
#include "platform/ui/rect.h"

namespace engine {

class RectTransform;

enum class LayoutAxis { Horizontal, Vertical };
// Along the line: left or bottom first for Start in a row, top first in a column.
enum class LayoutAlign { Start, Center, End };

struct LayoutPadding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
  public:
    LayoutAxis axis = LayoutAxis::Horizontal;
    float spacing = 0;
    LayoutPadding padding;
    LayoutAlign alongAxis = LayoutAlign::Center;
    // Across the line: bottom/left for Start, top/right for End.
    LayoutAlign acrossAxis = LayoutAlign::Center;

    // Places the active children now.
    void Arrange();
    // The length the active children take along the axis, gaps included, padding not.
    float ContentLength() const;

    void OnEnable() override;
    void LateUpdate() override;

  private:
    RectTransform* Rect() const;
    float ContentLength(const engine::Rect& area) const;
};

}  // namespace engine
