/*
 * Paints small icons from flat coloured outlines. The shape builders return polygons, and
 * PaintIcon stores them with their bounds in a texture that calls Paint for each pixel when it is
 * generated. Paint tests sample points against the outlines, so curves are only as smooth as their
 * corner count.
 */
#include "content/ui_kit/icon_painter.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace content {

namespace {

using engine::Color;
using engine::Vec2;

// Whether the point lies inside the outline (even-odd rule).
bool Inside(const std::vector<Vec2>& outline, Vec2 p) {
    bool inside = false;
    // Walks the edges with j one corner behind i, starting from the closing edge. An empty outline
    // skips the loop and contains nothing.
    for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        Vec2 a = outline[i], b = outline[j];
        // An edge counts when its ends lie on different sides of the point's height and it crosses
        // to the right of the point. The first test also rules out level edges, whose b.y - a.y of
        // 0 would be divided by.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
            inside = !inside;
        }
    }
    return inside;
}

// Starts inside out, so the first point sets all four sides and an empty outline holds no point.
struct Bounds {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    bool Holds(Vec2 p) const { return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1; }
};

Bounds BoundsOf(const IconShape& shape) {
    Bounds b;
    for (Vec2 p : shape.outline) {
        b.x0 = std::min(b.x0, p.x), b.y0 = std::min(b.y0, p.y);
        b.x1 = std::max(b.x1, p.x), b.y1 = std::max(b.y1, p.y);
    }
    return b;
}

// Later shapes over earlier ones, each sample point either in a shape or not.
Color Paint(const std::vector<IconShape>& shapes, const std::vector<Bounds>& bounds, int x, int y,
            int pixels) {
    return SupersampledPixel(x, y, pixels, [&](Vec2 p) {
        // Goes from the last shape to the first and stops at the first hit, which is the topmost
        // one.
        for (std::size_t i = shapes.size(); i-- > 0;) {
            if (bounds[i].Holds(p) && Inside(shapes[i].outline, p)) {
                return shapes[i].color;
            }
        }
        return Color::Clear();
    });
}

}  // namespace

std::shared_ptr<const engine::Sprite> PaintIcon(std::string name, std::vector<IconShape> shapes,
                                                int pixels) {
    // Filled before the shapes are moved into the painter below; bounds[i] must stay matched to
    // shapes[i].
    std::vector<Bounds> bounds;
    for (const IconShape& shape : shapes) {
        bounds.push_back(BoundsOf(shape));
    }
    // Painted when first drawn: a headless run never pays for it.
    auto texture = engine::Texture::GenerateOnFirstUse(
        name, pixels, pixels,
        [shapes = std::move(shapes), bounds = std::move(bounds), pixels](int x, int y) {
            return Paint(shapes, bounds, x, y, pixels);
        });
    texture->wrapMode = engine::TextureWrapMode::Clamp;
    return engine::Sprite::FromTexture(std::move(name), std::move(texture));
}

IconShape Box(float x0, float y0, float x1, float y1, Color color) {
    return {{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, color};
}

IconShape Disc(Vec2 centre, float radius, Color color, int corners) {
    IconShape disc{{}, color};
    for (int i = 0; i < corners; ++i) {
        float angle =
            2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(corners);
        disc.outline.push_back(
            {centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
    }
    return disc;
}

IconShape Stroke(Vec2 from, Vec2 to, float width, Color color) {
    Vec2 d = to - from;
    float length = std::sqrt(d.x * d.x + d.y * d.y);
    // Without a length there is no direction to divide by, so the stroke gets an empty outline and
    // paints nothing.
    if (length <= 0) {
        return {{}, color};
    }
    // Half the width, at right angles to the line: from (0, 0) to (10, 0) with width 4 it is (0,
    // 2), giving a band from y -2 to 2 with flat ends.
    Vec2 n{-d.y / length * width / 2, d.x / length * width / 2};
    return {{from + n, to + n, to - n, from - n}, color};
}

// Runs along the outer edge and back along the inner one, so the 50 points close into a single
// band. Angles are in radians.
IconShape Arc(Vec2 centre, float inner, float outer, float from, float to, Color color) {
    constexpr int kSteps = 24;
    IconShape band{{}, color};
    for (int i = 0; i <= kSteps; ++i) {
        float a = from + (to - from) * static_cast<float>(i) / kSteps;
        band.outline.push_back({centre.x + outer * std::cos(a), centre.y + outer * std::sin(a)});
    }
    for (int i = kSteps; i >= 0; --i) {
        float a = from + (to - from) * static_cast<float>(i) / kSteps;
        band.outline.push_back({centre.x + inner * std::cos(a), centre.y + inner * std::sin(a)});
    }
    return band;
}

// Each corner is a quarter turn about a centre set in by the radius, beginning at -90 degrees for
// (x1, y0). Joining one turn's end to the next one's start draws the straight sides, so the corner
// order must match the angles. The radius should not exceed half the shorter side, or the centres
// cross.
IconShape RoundBox(float x0, float y0, float x1, float y1, float radius, Color color) {
    constexpr int kSteps = 6;
    constexpr float kQuarter = std::numbers::pi_v<float> / 2;
    IconShape box{{}, color};
    const Vec2 corners[4] = {{x1 - radius, y0 + radius},
                             {x1 - radius, y1 - radius},
                             {x0 + radius, y1 - radius},
                             {x0 + radius, y0 + radius}};
    for (int c = 0; c < 4; ++c) {
        float start = -kQuarter + kQuarter * static_cast<float>(c);
        for (int i = 0; i <= kSteps; ++i) {
            float a = start + kQuarter * static_cast<float>(i) / kSteps;
            box.outline.push_back(
                {corners[c].x + radius * std::cos(a), corners[c].y + radius * std::sin(a)});
        }
    }
    return box;
}

// Works on its own copy, so the caller's shape can be used again.
IconShape Shifted(IconShape shape, Vec2 by, Color color) {
    for (Vec2& p : shape.outline) {
        p = p + by;
    }
    shape.color = color;
    return shape;
}

// Scales distances from the centre: with factor 2 about (0, 0), the point (3, 1) goes to (6, 2). A
// factor below 1 shrinks.
IconShape Grown(IconShape shape, Vec2 centre, float factor, Color color) {
    for (Vec2& p : shape.outline) {
        p = centre + (p - centre) * factor;
    }
    shape.color = color;
    return shape;
}

}  // namespace content
