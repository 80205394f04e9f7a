/*
 * Paints the store's button pictures from flat shapes, without image files. A name is turned into
 * a list of marks in the unit square, and the texture's pixel function finds the mark that lies on
 * top at a sample point. The order in a list is therefore the picture's layering: a mark hides
 * what stands before it. Finished sprites stay in a map under their names, so asking for a name
 * again gives back the same sprite.
 */
#include "content/store/store_icons.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "content/ui_kit/icon_painter.h"
#include "platform/render/texture.h"

namespace content::store {

namespace {

using engine::Color;

constexpr int kPixels = 128;

// A filled rectangle or circle (x0, y0)-(x1, y1) of the unit square, (0, 0) lower left, or a
// stroke of half-width `half` from (x0, y0) to (x1, y1).
struct Mark {
    bool circle = false;
    float x0, y0, x1, y1;
    Color color;
    float half = 0;
    bool Contains(float x, float y) const {
        // A positive half makes a stroke, whatever circle says. The point is projected onto the
        // segment with t held to 0..1, so beyond an end the distance is measured to that end and
        // the caps come out round. The two ends must differ, because the division is by the
        // squared length.
        if (half > 0) {
            float dx = x1 - x0, dy = y1 - y0;
            float t = std::clamp(((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
            float ex = x - (x0 + t * dx), ey = y - (y0 + t * dy);
            return ex * ex + ey * ey <= half * half;
        }
        if (!circle) {
            return x >= x0 && x <= x1 && y >= y0 && y <= y1;
        }
        // The radius comes from the width alone, so a circle's bounds must be square, as Disc
        // makes them.
        float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2, r = (x1 - x0) / 2;
        return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
    }
};

Mark Box(float x0, float y0, float x1, float y1, Color c) {
    return {false, x0, y0, x1, y1, c};
}
Mark Disc(float cx, float cy, float r, Color c) {
    return {true, cx - r, cy - r, cx + r, cy + r, c};
}
Mark Stroke(float x0, float y0, float x1, float y1, float half, Color c) {
    return {false, x0, y0, x1, y1, c, half};
}

// The tier's colours brighten and warm as the line goes on.
Color Tier(int tier, Color first, Color last) {
    // Tier 0 gives first, tier 3 and higher give last. Tier 1 lies a third of the way: a red of
    // 0.6 going to 0.75 becomes 0.65.
    float t = std::clamp(static_cast<float>(tier) / 3.0f, 0.0f, 1.0f);
    return {first.r + (last.r - first.r) * t, first.g + (last.g - first.g) * t,
            first.b + (last.b - first.b) * t, 1};
}

std::vector<Mark> Couch(int tier) {
    Color fabric = Tier(tier, {0.6f, 0.58f, 0.55f, 1}, {0.75f, 0.16f, 0.18f, 1});
    Color cushion = Tier(tier, {0.72f, 0.7f, 0.66f, 1}, {0.9f, 0.3f, 0.3f, 1});
    Color wood{0.45f, 0.3f, 0.18f, 1};
    // Widens the couch on both sides. At tier 3 it is 0.12, so the left arm runs from -0.06 to
    // 0.06 and its outer half falls off the picture.
    float spread = 0.04f * static_cast<float>(tier);
    std::vector<Mark> m{Box(0.18f - spread, 0.42f, 0.82f + spread, 0.72f, fabric),
                        Box(0.12f - spread, 0.26f, 0.88f + spread, 0.46f, fabric)};
    if (tier >= 1) {
        m.push_back(Box(0.06f - spread, 0.26f, 0.18f - spread, 0.56f, fabric));
        m.push_back(Box(0.82f + spread, 0.26f, 0.94f + spread, 0.56f, fabric));
    }
    m.push_back(Box(0.2f - spread, 0.44f, 0.8f + spread, 0.52f, cushion));
    if (tier >= 2) {
        m.push_back(Box(0.14f - spread, 0.16f, 0.2f - spread, 0.26f, wood));
        m.push_back(Box(0.8f + spread, 0.16f, 0.86f + spread, 0.26f, wood));
    }
    return m;
}

std::vector<Mark> Decor(int tier) {
    Color leaf = Tier(tier, {0.35f, 0.62f, 0.3f, 1}, {0.2f, 0.55f, 0.3f, 1});
    Color pot = Tier(tier, {0.75f, 0.45f, 0.3f, 1}, {0.85f, 0.7f, 0.35f, 1});
    std::vector<Mark> m{Box(0.14f, 0.12f, 0.4f, 0.36f, pot), Disc(0.27f, 0.5f, 0.16f, leaf),
                        Disc(0.18f, 0.62f, 0.1f, leaf), Disc(0.36f, 0.64f, 0.11f, leaf)};
    if (tier >= 1) {
        m.push_back(Box(0.68f, 0.12f, 0.72f, 0.7f, {0.25f, 0.22f, 0.2f, 1}));
        m.push_back(Box(0.56f, 0.62f, 0.84f, 0.82f, {1, 0.86f, 0.55f, 1}));
    }
    if (tier >= 2) {
        m.push_back(Box(0.44f, 0.74f, 0.62f, 0.92f, {0.3f, 0.22f, 0.15f, 1}));
        m.push_back(Box(0.47f, 0.77f, 0.59f, 0.89f, {0.5f, 0.7f, 0.85f, 1}));
    }
    if (tier >= 3) {
        // Goes to the front of the list, not the end: the rug reaches up to y 0.14 while the pot
        // and the lamp post start at 0.12, and they must be painted over it.
        m.insert(m.begin(), Box(0.06f, 0.06f, 0.94f, 0.14f, {0.3f, 0.35f, 0.6f, 1}));
    }
    return m;
}

std::vector<Mark> Walls(int tier) {
    Color wall = Tier(tier, {0.88f, 0.84f, 0.76f, 1}, {0.3f, 0.36f, 0.5f, 1});
    Color floor = Tier(tier, {0.72f, 0.56f, 0.4f, 1}, {0.45f, 0.3f, 0.2f, 1});
    Color trim{0.96f, 0.95f, 0.9f, 1};
    std::vector<Mark> m{Box(0.1f, 0.35f, 0.9f, 0.9f, wall), Box(0.1f, 0.1f, 0.9f, 0.35f, floor)};
    for (int i = 0; i < 4; ++i) {
        float x = 0.1f + 0.2f * static_cast<float>(i);
        m.push_back(
            Box(x, 0.1f, x + 0.012f, 0.35f, {floor.r * 0.8f, floor.g * 0.8f, floor.b * 0.8f, 1}));
    }
    m.push_back(Box(0.1f, 0.35f, 0.9f, 0.39f, trim));
    if (tier >= 1) {
        m.push_back(Box(0.1f, 0.52f, 0.9f, 0.55f, trim));
    }
    if (tier >= 2) {
        m.push_back(Box(0.1f, 0.85f, 0.9f, 0.9f, {0.85f, 0.72f, 0.42f, 1}));
    }
    return m;
}

std::vector<Mark> Marks(const std::string& name) {
    auto tierOf = [&name](std::size_t prefix) {
        // Names count from 1 and tiers from 0, so "Couch3" gives tier 2. A missing number reads as
        // 0, and max turns the resulting -1 into tier 0.
        return std::max(0, std::atoi(name.c_str() + prefix) - 1);
    };
    if (name.rfind("Couch", 0) == 0) {
        return Couch(tierOf(5));
    }
    if (name.rfind("Decor", 0) == 0) {
        return Decor(tierOf(5));
    }
    if (name.rfind("Walls", 0) == 0) {
        return Walls(tierOf(5));
    }
    if (name == "StoreFull") {
        Color green{0.3f, 0.72f, 0.4f, 1};
        return {Disc(0.5f, 0.5f, 0.42f, green),
                Stroke(0.3f, 0.52f, 0.44f, 0.36f, 0.055f, Color::White()),
                Stroke(0.44f, 0.36f, 0.72f, 0.66f, 0.055f, Color::White())};
    }
    if (name == "Coin") {
        return {Disc(0.5f, 0.5f, 0.44f, {0.85f, 0.6f, 0.1f, 1}),
                Disc(0.5f, 0.5f, 0.34f, {1, 0.82f, 0.25f, 1}),
                Box(0.44f, 0.3f, 0.56f, 0.7f, {0.85f, 0.6f, 0.1f, 1})};
    }
    if (name == "Ad") {
        Color film{0.45f, 0.25f, 0.75f, 1};
        return {Box(0.12f, 0.24f, 0.88f, 0.76f, film),
                Box(0.4f, 0.36f, 0.46f, 0.64f, Color::White()),
                Box(0.46f, 0.4f, 0.54f, 0.6f, Color::White()),
                Box(0.54f, 0.45f, 0.6f, 0.55f, Color::White())};
    }
    if (name == "Lock") {
        Color body{0.95f, 0.8f, 0.3f, 1};
        // Paint replaces colours and does not blend them, so the clear disc punches a hole that
        // makes a ring of the first disc. The body comes after it and hides the ring's lower part.
        return {Disc(0.5f, 0.62f, 0.22f, body), Disc(0.5f, 0.62f, 0.12f, Color::Clear()),
                Box(0.24f, 0.12f, 0.76f, 0.58f, body),
                Box(0.46f, 0.26f, 0.54f, 0.42f, {0.4f, 0.3f, 0.1f, 1})};
    }
    return {Box(0.1f, 0.1f, 0.9f, 0.9f, {0.8f, 0.8f, 0.8f, 1})};
}

// Later marks over earlier ones.
Color Paint(const std::vector<Mark>& marks, int x, int y) {
    return content::SupersampledPixel(x, y, kPixels, [&](engine::Vec2 p) {
        Color c = Color::Clear();
        // There is no early exit, so the last mark that holds the point wins; a point in none
        // stays clear.
        for (const Mark& mark : marks) {
            if (mark.Contains(p.x, p.y)) {
                c = mark.color;
            }
        }
        return c;
    });
}

}  // namespace

std::shared_ptr<const engine::Sprite> StoreIcon(const std::string& name) {
    static std::map<std::string, std::shared_ptr<const engine::Sprite>> painted;
    std::shared_ptr<const engine::Sprite>& sprite = painted[name];
    if (!sprite) {
        // The marks are worked out once here and kept inside the pixel function, not rebuilt for
        // each pixel.
        auto texture = engine::Texture::GenerateOnFirstUse(
            "store_" + name, kPixels, kPixels,
            [marks = Marks(name)](int x, int y) { return Paint(marks, x, y); });
        // Clamp keeps filtering at the border from mixing in the opposite edge.
        texture->wrapMode = engine::TextureWrapMode::Clamp;
        sprite = engine::Sprite::FromTexture(name, std::move(texture));
    }
    return sprite;
}

}  // namespace content::store
