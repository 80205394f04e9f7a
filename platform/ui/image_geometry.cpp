/*
 * Turns an image's shape and rect into quads or a triangle fan with matching texture coordinates.
 * BuildImageGeometry settles the area first, then hands it to the builder for the image type. A
 * horizontal or vertical fill is one cropped quad; a radial fill is a fan whose slice comes from
 * RadialSweep and whose ends on the rect's edge come from Exit. The builders only append to the
 * output and keep no state between calls.
 */
#include "platform/ui/image_geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace engine {

namespace {

constexpr float kEpsilon = 1e-6f;

Rect UvRectOf(const Sprite* sprite) {
    return sprite ? sprite->uvRect : Rect{0, 0, 1, 1};
}

// The largest rect of the sprite's proportions centred in `rect`.
Rect FitAspect(const Rect& rect, const Sprite* sprite) {
    if (!sprite || sprite->size.x <= 0 || sprite->size.y <= 0 || rect.height <= 0) {
        return rect;
    }
    float aspect = sprite->size.x / sprite->size.y;
    Rect fitted = rect;
    // A rect wider in proportion than the sprite is limited by its height, otherwise by its width:
    // a 100x50 sprite in a 100x100 rect compares 1 with 2, so the result is 100x50, raised by 25.
    if (rect.width / rect.height > aspect) {
        fitted.width = rect.height * aspect;
        fitted.x += (rect.width - fitted.width) * 0.5f;
    } else {
        fitted.height = rect.width / aspect;
        fitted.y += (rect.height - fitted.height) * 0.5f;
    }
    return fitted;
}

void BuildSliced(const Sprite* sprite, const Rect& rect, UIGeometry& out) {
    Rect uv = UvRectOf(sprite);
    // Without borders there is nothing to keep apart, and a zero size would be a divisor below.
    if (!sprite || sprite->border.IsZero() || sprite->size.x <= 0 || sprite->size.y <= 0) {
        out.AddQuad(rect, uv);
        return;
    }
    const SpriteBorder& b = sprite->border;
    // Borders wider than the rect shrink together, so the corners still meet.
    float shrink = 1;
    if (b.left + b.right > rect.width) {
        shrink = std::min(shrink, rect.width / (b.left + b.right));
    }
    if (b.bottom + b.top > rect.height) {
        shrink = std::min(shrink, rect.height / (b.bottom + b.top));
    }
    // One factor serves both axes, so corners keep their proportions: borders of 30 and 30 in a
    // rect 40 wide give 2/3, each becomes 20 and the middle column has no width.
    float xs[4] = {rect.x, rect.x + b.left * shrink, rect.x + rect.width - b.right * shrink,
                   rect.x + rect.width};
    float ys[4] = {rect.y, rect.y + b.bottom * shrink, rect.y + rect.height - b.top * shrink,
                   rect.y + rect.height};
    // The texture is cut at the unshrunk borders, so a squeezed corner still shows its whole
    // picture.
    float us[4] = {uv.x, uv.x + uv.width * b.left / sprite->size.x,
                   uv.x + uv.width * (1 - b.right / sprite->size.x), uv.x + uv.width};
    float vs[4] = {uv.y, uv.y + uv.height * b.bottom / sprite->size.y,
                   uv.y + uv.height * (1 - b.top / sprite->size.y), uv.y + uv.height};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            out.AddQuad({xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]},
                        {us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]});
        }
    }
}

void BuildTiled(const Sprite* sprite, const Rect& rect, UIGeometry& out) {
    Rect uv = UvRectOf(sprite);
    if (sprite && sprite->size.x > 0 && sprite->size.y > 0) {
        // Repeats come from widening the texture coordinates, not from more quads: a rect 200 wide
        // with a sprite 50 wide spans four widths.
        uv.width *= rect.width / sprite->size.x;
        uv.height *= rect.height / sprite->size.y;
    }
    out.AddQuad(rect, uv);
}

void BuildLinearFill(const ImageShape& shape, const Rect& rect, const Rect& uv, UIGeometry& out) {
    Rect area = rect;
    bool horizontal = shape.fillMethod == FillMethod::Horizontal;
    bool fromFarSide = shape.fillOrigin == 1;
    if (horizontal) {
        area.width = rect.width * shape.fillAmount;
        if (fromFarSide) {
            area.x = rect.x + rect.width - area.width;
        }
    } else {
        area.height = rect.height * shape.fillAmount;
        if (fromFarSide) {
            area.y = rect.y + rect.height - area.height;
        }
    }
    // Coordinates are taken where the cut area lies within the full rect, so the picture is
    // cropped rather than squeezed.
    Vec2 lo = UvAt(rect, uv, area.min()), hi = UvAt(rect, uv, area.max());
    out.AddQuad(area, {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y});
}

// Where the ray from `centre` (inside the rect or on its edge) at `angle` leaves the rect.
Vec2 Exit(const Rect& rect, Vec2 centre, float angle) {
    Vec2 d{std::cos(angle), std::sin(angle)};
    // The nearest side the ray faces wins: from the centre of a 100x50 rect at the origin, at 45
    // degrees, the right side is about 70.7 away and the top 35.4, so it leaves at (75, 50). A
    // component near zero is skipped, since it would be a divisor.
    float t = std::numeric_limits<float>::max();
    if (d.x > kEpsilon) {
        t = std::min(t, (rect.x + rect.width - centre.x) / d.x);
    } else if (d.x < -kEpsilon) {
        t = std::min(t, (rect.x - centre.x) / d.x);
    }
    if (d.y > kEpsilon) {
        t = std::min(t, (rect.y + rect.height - centre.y) / d.y);
    } else if (d.y < -kEpsilon) {
        t = std::min(t, (rect.y - centre.y) / d.y);
    }
    // Clamped so that rounding, with the centre on an edge, cannot step backwards.
    return centre + d * std::max(t, 0.0f);
}

float WrapAngle(float radians) {
    float full = 2 * kPi;
    // fmod keeps the sign of its input, so -90 degrees needs a full turn added to become 270.
    float r = std::fmod(radians, full);
    return r < 0 ? r + full : r;
}

struct Sweep {
    Vec2 centre;
    float start;  // radians, counter-clockwise from +x
    float span;   // radians swept, always positive
    bool clockwise;
};

// The centre and starting direction of a radial fill; "clockwise" as seen on the screen.
Sweep RadialSweep(const ImageShape& shape, const Rect& rect) {
    float half = kPi / 2;
    // Wraps any origin into 0..3, negative ones too (-1 becomes 3), because it indexes the tables
    // below.
    int origin = ((shape.fillOrigin % 4) + 4) % 4;
    float turn = shape.fillClockwise ? 1.0f : -1.0f;
    Sweep sweep{rect.center(), 0, 0, shape.fillClockwise};
    if (shape.fillMethod == FillMethod::Radial360) {
        // Bottom, left, top, right: the direction from the centre to that side.
        const float starts[4] = {-half, kPi, half, 0};
        sweep.start = starts[origin];
        sweep.span = 2 * kPi * shape.fillAmount;
    } else if (shape.fillMethod == FillMethod::Radial180) {
        // Centred on the side; it sweeps over the half facing into the rect.
        const Vec2 sides[4] = {{rect.center().x, rect.y},
                               {rect.x, rect.center().y},
                               {rect.center().x, rect.y + rect.height},
                               {rect.x + rect.width, rect.center().y}};
        const float inward[4] = {half, 0, -half, kPi};
        sweep.centre = sides[origin];
        // Starts a quarter turn to one side of inward: from the bottom, clockwise, that is 90 + 90
        // = 180 degrees, so the fill runs left, up, right.
        sweep.start = inward[origin] + turn * half;
        sweep.span = kPi * shape.fillAmount;
    } else {
        // Bottom-left, top-left, top-right, bottom-right corners.
        const Vec2 corners[4] = {
            rect.min(), {rect.x, rect.y + rect.height}, rect.max(), {rect.x + rect.width, rect.y}};
        const float bisector[4] = {half / 2, -half / 2, -3 * half / 2, 3 * half / 2};
        sweep.centre = corners[origin];
        // Starts an eighth of a turn off the diagonal: from the bottom-left, clockwise, at 45 + 45
        // = 90 degrees, reaching 0 when full.
        sweep.start = bisector[origin] + turn * half / 2;
        sweep.span = half * shape.fillAmount;
    }
    return sweep;
}

void BuildRadialFill(const ImageShape& shape, const Rect& rect, const Rect& uv, UIGeometry& out) {
    if (shape.fillAmount <= 0 || rect.width <= 0 || rect.height <= 0) {
        return;
    }
    Sweep sweep = RadialSweep(shape, rect);
    float direction = sweep.clockwise ? -1.0f : 1.0f;
    // The rect's corners the sweep passes, in the order it passes them.
    std::vector<std::pair<float, Vec2>> passed;
    const Vec2 corners[4] = {
        rect.min(), {rect.x, rect.y + rect.height}, rect.max(), {rect.x + rect.width, rect.y}};
    for (Vec2 corner : corners) {
        Vec2 offset = corner - sweep.centre;
        if (offset.Length() < kEpsilon) {
            continue;  // the centre itself (a quarter or half turn from a corner or side)
        }
        // How far the sweep has turned when it meets this corner. In a square half filled
        // clockwise from the bottom, the start is -90 degrees and the span 180: bottom-left is met
        // at 45 and top-left at 135, while top-right at 225 and bottom-right at 315 stay out.
        float along = WrapAngle(direction * (std::atan2(offset.y, offset.x) - sweep.start));
        // Corners on the slice's two straight edges are left out, because the Exit points already
        // stand there.
        if (along > kEpsilon && along < sweep.span - kEpsilon) {
            passed.emplace_back(along, corner);
        }
    }
    std::sort(passed.begin(), passed.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Vec2> outline{sweep.centre, Exit(rect, sweep.centre, sweep.start)};
    for (const auto& entry : passed) {
        outline.push_back(entry.second);
    }
    // After a full turn this lands on the first exit point again, which closes the ring.
    outline.push_back(Exit(rect, sweep.centre, sweep.start + direction * sweep.span));
    std::vector<UIVertex> fan;
    fan.reserve(outline.size());
    for (Vec2 point : outline) {
        fan.push_back({point, UvAt(rect, uv, point)});
    }
    out.AddFan(fan);
}

void BuildFilled(const ImageShape& shape, const Rect& rect, UIGeometry& out) {
    Rect uv = UvRectOf(shape.sprite);
    if (shape.fillAmount <= 0) {
        return;
    }
    if (shape.fillMethod == FillMethod::Horizontal || shape.fillMethod == FillMethod::Vertical) {
        BuildLinearFill(shape, rect, uv, out);
    } else {
        BuildRadialFill(shape, rect, uv, out);
    }
}

}  // namespace

ImageShape ImageShape::Of(const Image& image) {
    ImageShape shape;
    shape.type = image.type();
    shape.fillMethod = image.fillMethod();
    shape.fillOrigin = image.fillOrigin();
    shape.fillClockwise = image.fillClockwise();
    shape.fillAmount = image.fillAmount();
    shape.preserveAspect = image.preserveAspect();
    // A bare pointer that does not keep the sprite alive: the image or another owner must hold it
    // while the shape is in use.
    shape.sprite = image.sprite().get();
    return shape;
}

void BuildImageGeometry(const ImageShape& shape, const Rect& rect, UIGeometry& out) {
    bool keepsAspect = shape.preserveAspect &&
                       (shape.type == ImageType::Simple || shape.type == ImageType::Filled);
    Rect area = keepsAspect ? FitAspect(rect, shape.sprite) : rect;
    switch (shape.type) {
        case ImageType::Simple:
            out.AddQuad(area, UvRectOf(shape.sprite));
            break;
        case ImageType::Sliced:
            BuildSliced(shape.sprite, area, out);
            break;
        case ImageType::Tiled:
            BuildTiled(shape.sprite, area, out);
            break;
        case ImageType::Filled:
            BuildFilled(shape, area, out);
            break;
    }
}

}  // namespace engine
