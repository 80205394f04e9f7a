#pragma once
// A graphic that shows a sprite in its rect, tinted by its colour; a filled image shows only
// the part given by its fill amount (progress bars, timers). The pointer hits its whole rect,
// however much of it is filled.

#include <memory>

#include "platform/ui/graphic.h"
#include "platform/ui/sprite.h"

namespace engine {

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

class Image : public Graphic {
  public:
    const std::shared_ptr<const Sprite>& sprite() const { return _sprite; }
    void set_sprite(std::shared_ptr<const Sprite> value) { _sprite = std::move(value); }

    ImageType type() const { return _type; }
    void set_type(ImageType value) { _type = value; }
    FillMethod fillMethod() const { return _fillMethod; }
    void set_fillMethod(FillMethod value) { _fillMethod = value; }
    // Where the fill grows from: horizontal 0 left, 1 right; vertical 0 bottom, 1 top;
    // radial 0..3 the bottom, left, top or right side (or corner, for a quarter turn).
    int fillOrigin() const { return _fillOrigin; }
    void set_fillOrigin(int value) { _fillOrigin = value; }
    bool fillClockwise() const { return _fillClockwise; }
    void set_fillClockwise(bool value) { _fillClockwise = value; }
    // 0..1, clamped.
    float fillAmount() const { return _fillAmount; }
    void set_fillAmount(float value) { _fillAmount = Clamp01(value); }
    bool preserveAspect() const { return _preserveAspect; }
    void set_preserveAspect(bool value) { _preserveAspect = value; }

    // Sizes the rect to the sprite's native size; nothing without a sprite.
    void SetNativeSize();

  private:
    std::shared_ptr<const Sprite> _sprite;
    ImageType _type = ImageType::Simple;
    FillMethod _fillMethod = FillMethod::Radial360;
    int _fillOrigin = 0;
    bool _fillClockwise = true;
    float _fillAmount = 1;
    bool _preserveAspect = false;
};

}  // namespace engine
