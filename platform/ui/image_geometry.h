#pragma once
// The triangles an Image shows in its rect: the sprite stretched (simple), with its borders
// kept at native size (sliced), repeated (tiled; the sprite must cover its whole texture, which
// wraps), or cut to the fill amount (filled: horizontal, vertical or radial).

#include "platform/ui/image.h"
#include "platform/ui/ui_geometry.h"

namespace engine {

// What of an image decides its geometry.
struct ImageShape {
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    float fillAmount = 1;
    bool preserveAspect = false;
    const Sprite* sprite = nullptr;

    static ImageShape Of(const Image& image);
};

// Appends the image's triangles for `rect` (in the image's own space) to `out`.
void BuildImageGeometry(const ImageShape& shape, const Rect& rect, UIGeometry& out);

}  // namespace engine
