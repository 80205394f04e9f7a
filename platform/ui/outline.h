#pragma once
// An outline drawn around the graphic on the same object: a copy of it in the effect colour,
// offset by the effect distance in each diagonal. Selection highlights fade it by its alpha.

#include "platform/component.h"
#include "platform/math.h"

namespace engine {

class Graphic;

class Outline : public Component {
  public:
    Color effectColor() const { return _effectColor; }
    void set_effectColor(Color value) { _effectColor = value; }
    // In canvas units; x right, y up.
    Vec2 effectDistance() const { return _effectDistance; }
    void set_effectDistance(Vec2 value) { _effectDistance = value; }
    // The outline's alpha is multiplied by the graphic's own.
    bool useGraphicAlpha() const { return _useGraphicAlpha; }
    void set_useGraphicAlpha(bool value) { _useGraphicAlpha = value; }

    // The graphic it outlines, or nullptr.
    Graphic* graphic() const;
    // The colour the outline is drawn in.
    Color renderedColor() const;

  private:
    Color _effectColor{0, 0, 0, 0.5f};
    Vec2 _effectDistance{1, -1};
    bool _useGraphicAlpha = true;
};

}  // namespace engine
