#include "content/hud/upgrade_icons.h"

#include <cmath>
#include <map>
#include <numbers>
#include <string>
#include <vector>

namespace content {

namespace {

using engine::Color;
using SpriteShape = IconShape;
using engine::Vec2;

SpriteShape Box(float x0, float y0, float x1, float y1, Color color) {
    return {{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, color};
}

SpriteShape Disc(Vec2 centre, float radius, Color color) {
    // Enough corners that the coin reads round at button size.
    constexpr int kCorners = 32;
    SpriteShape disc{{}, color};
    for (int i = 0; i < kCorners; ++i) {
        float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kCorners;
        disc.outline.push_back(
            {centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
    }
    return disc;
}

std::vector<SpriteShape> Bolt(Color ink, Color accent) {
    SpriteShape bolt{{{0.45f, 0.96f},
                      {0.75f, 0.96f},
                      {0.55f, 0.60f},
                      {0.78f, 0.60f},
                      {0.30f, 0.04f},
                      {0.45f, 0.45f},
                      {0.22f, 0.45f}},
                     ink};
    // A glint along the upper stroke.
    SpriteShape glint{{{0.50f, 0.90f}, {0.60f, 0.90f}, {0.46f, 0.62f}, {0.40f, 0.62f}}, accent};
    return {bolt, glint};
}

std::vector<SpriteShape> Coin(Color ink, Color accent) {
    return {Disc({0.5f, 0.5f}, 0.46f, ink), Disc({0.5f, 0.5f}, 0.34f, accent),
            Box(0.44f, 0.24f, 0.56f, 0.76f, ink)};
}

std::vector<SpriteShape> BarAndPlus(Color ink, Color accent) {
    return {Box(0.06f, 0.12f, 0.70f, 0.52f, ink), Box(0.06f, 0.44f, 0.70f, 0.52f, accent),
            Box(0.60f, 0.70f, 0.96f, 0.80f, accent), Box(0.73f, 0.57f, 0.83f, 0.93f, accent)};
}

std::vector<SpriteShape> FourIntoOne(Color ink, Color accent) {
    std::vector<SpriteShape> shapes;
    for (Vec2 corner :
         {Vec2{0.04f, 0.04f}, Vec2{0.74f, 0.04f}, Vec2{0.04f, 0.74f}, Vec2{0.74f, 0.74f}}) {
        shapes.push_back(Box(corner.x, corner.y, corner.x + 0.22f, corner.y + 0.22f, ink));
    }
    // The merged bar, turned a quarter so it stands out from the four.
    shapes.push_back({{{0.5f, 0.24f}, {0.76f, 0.5f}, {0.5f, 0.76f}, {0.24f, 0.5f}}, accent});
    return shapes;
}

std::vector<SpriteShape> ShapesOf(Morvane::UpgradeType type, Color ink, Color accent) {
    switch (type) {
        case Morvane::UpgradeType::Speed:
            return Bolt(ink, accent);
        case Morvane::UpgradeType::Income:
            return Coin(ink, accent);
        case Morvane::UpgradeType::Quantity:
            return BarAndPlus(ink, accent);
        case Morvane::UpgradeType::Merge:
            return FourIntoOne(ink, accent);
    }
    return {};
}

// Whether the point lies inside the outline (even-odd rule).
bool Inside(const std::vector<Vec2>& outline, Vec2 p) {
    bool inside = false;
    for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        Vec2 a = outline[i], b = outline[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
            inside = !inside;
        }
    }
    return inside;
}

// Later shapes over earlier ones, each sample point either in a shape or not; the pixel is the
// average of its samples, which softens the edges.
Color Paint(const std::vector<IconShape>& shapes, int x, int y, int pixels) {
    constexpr int kSamples = 4;  // per axis
    float r = 0, g = 0, b = 0, a = 0;
    for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
            Vec2 p{(static_cast<float>(x) + (sx + 0.5f) / kSamples) / static_cast<float>(pixels),
                   (static_cast<float>(y) + (sy + 0.5f) / kSamples) / static_cast<float>(pixels)};
            Color c = Color::Clear();
            for (const IconShape& shape : shapes) {
                if (Inside(shape.outline, p)) {
                    c = shape.color;
                }
            }
            // Premultiplied, so the transparent background does not darken the edges.
            r += c.r * c.a;
            g += c.g * c.a;
            b += c.b * c.a;
            a += c.a;
        }
    }
    if (a <= 0) {
        return Color::Clear();
    }
    return {r / a, g / a, b / a, a / (kSamples * kSamples)};
}

std::string CacheKey(Morvane::UpgradeType type, Color ink, Color accent, int pixels) {
    std::string key = Morvane::NameOf(type) + "/" + std::to_string(pixels);
    for (float v : {ink.r, ink.g, ink.b, ink.a, accent.r, accent.g, accent.b, accent.a}) {
        key += "/" + std::to_string(v);
    }
    return key;
}

}  // namespace

std::vector<IconShape> UpgradeIconShapes(Morvane::UpgradeType type, engine::Color ink,
                                         engine::Color accent) {
    return ShapesOf(type, ink, accent);
}

std::shared_ptr<const engine::Sprite> UpgradeIcon(Morvane::UpgradeType type, engine::Color ink,
                                                  engine::Color accent, int pixels) {
    // Painting is a few million point tests; a scene built again reuses what it painted.
    static std::map<std::string, std::shared_ptr<const engine::Sprite>> painted;
    std::shared_ptr<const engine::Sprite>& sprite = painted[CacheKey(type, ink, accent, pixels)];
    if (!sprite) {
        std::string name = "upgrade_" + Morvane::NameOf(type);
        std::vector<IconShape> shapes = ShapesOf(type, ink, accent);
        // Painted when first drawn: a headless run never pays for it.
        auto texture = engine::Texture::GenerateOnFirstUse(
            name, pixels, pixels, [shapes = std::move(shapes), pixels](int x, int y) {
                return Paint(shapes, x, y, pixels);
            });
        texture->wrapMode = engine::TextureWrapMode::Clamp;
        sprite = engine::Sprite::FromTexture(std::move(name), std::move(texture));
    }
    return sprite;
}

}  // namespace content
