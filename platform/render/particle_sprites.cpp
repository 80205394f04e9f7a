/*
 * Paints the particle shapes into a one-row atlas by asking, for many points of each tile, how
 * much the shape covers them. The soft dot answers with a smooth fall-off, while the other shapes
 * answer only in or out and get their smooth edges from averaging the samples of a pixel. A
 * sprite's enum value is also its tile number, in painting and in the atlas ranges alike, so the
 * enum's order and the sprite count must stay in step.
 */
#include "platform/render/particle_sprites.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace engine {

namespace {

constexpr float kPi = 3.14159265f;
// Sub-samples per pixel side: smooth edges without a distance field per shape.
constexpr int kSamples = 4;

bool InsideHeart(float x, float y) {
    // The classic sextic heart, scaled to fill the tile and lifted to its middle.
    float u = x * 1.15f, v = y * 1.15f + 0.15f;
    float a = u * u + v * v - 1;
    return a * a * a - u * u * v * v * v <= 0;
}

// Even-odd test over ten x, y pairs: each edge crossed by a ray going right from the point flips
// the answer. `j` trails `i` and starts at 9, so the edge from the last point to the first is
// counted too.
bool InsidePolygon(const std::array<float, 20>& xy, float x, float y) {
    bool inside = false;
    for (int i = 0, j = 9; i < 10; j = i++) {
        float xi = xy[i * 2], yi = xy[i * 2 + 1], xj = xy[j * 2], yj = xy[j * 2 + 1];
        // The first half holds only when the edge's ends lie on different sides of `y`, so the
        // division never meets a level edge. Comparing both ends with the same strict test counts
        // a corner shared by two edges consistently.
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) {
            inside = !inside;
        }
    }
    return inside;
}

const std::array<float, 20>& StarOutline() {
    // Built once, on first use, since the painter asks for it at every sample.
    static const std::array<float, 20> outline = [] {
        std::array<float, 20> xy{};
        for (int i = 0; i < 10; ++i) {
            float r = i % 2 == 0 ? 0.95f : 0.4f;
            // Starts at the top and steps 36 degrees, with even points on the outer radius and odd
            // ones on the inner. The top point ends at y 0.9, as the whole star is lowered by
            // 0.05.
            float angle = kPi / 2 + static_cast<float>(i) * kPi / 5;
            xy[i * 2] = r * std::cos(angle);
            xy[i * 2 + 1] = r * std::sin(angle) - 0.05f;
        }
        return xy;
    }();
    return outline;
}

bool InsideSparkle(float x, float y) {
    // Four points with sides curving in, plus a small round heart.
    float ax = std::fabs(x), ay = std::fabs(y);
    // The points reach about 0.94 along the axes (0.97 squared), but the sides come in to about
    // 0.235 on x and y at the diagonals.
    return std::sqrt(ax) + std::sqrt(ay) <= 0.97f || x * x + y * y <= 0.06f;
}

bool InsideConfetti(float x, float y) {
    return std::fabs(x) <= 0.9f && std::fabs(y) <= 0.5f;
}

bool Inside(ParticleSprite sprite, float x, float y) {
    switch (sprite) {
        case ParticleSprite::SoftDot:
            return x * x + y * y <= 1;
        case ParticleSprite::Heart:
            return InsideHeart(x, y);
        case ParticleSprite::Star:
            return InsidePolygon(StarOutline(), x, y);
        case ParticleSprite::Sparkle:
            return InsideSparkle(x, y);
        case ParticleSprite::Confetti:
            return InsideConfetti(x, y);
    }
    // A value outside the enum covers nothing, so its tile would be blank.
    return false;
}

}  // namespace

// The match is exact and case-sensitive; an unknown name gives nullopt and leaves the fallback to
// the caller.
std::optional<ParticleSprite> ParticleSpriteFromName(std::string_view name) {
    constexpr std::pair<std::string_view, ParticleSprite> kNames[] = {
        {"dot", ParticleSprite::SoftDot},       {"heart", ParticleSprite::Heart},
        {"star", ParticleSprite::Star},         {"sparkle", ParticleSprite::Sparkle},
        {"confetti", ParticleSprite::Confetti},
    };
    for (const auto& [text, sprite] : kNames) {
        if (name == text) {
            return sprite;
        }
    }
    return std::nullopt;
}

float ParticleSpriteCoverage(ParticleSprite sprite, float x, float y) {
    if (sprite == ParticleSprite::SoftDot) {
        // The same fall-off the dots always had: solid to 0.55, gone at the rim.
        float r = std::sqrt(x * x + y * y);
        // Eased so the slope is flat at both ends: radius 0.775 gives t 0.5 and coverage 0.5. The
        // clamp keeps the tile's corners, beyond radius 1, at zero.
        float t = std::clamp((r - 0.55f) / 0.45f, 0.0f, 1.0f);
        return 1 - t * t * (3 - 2 * t);
    }
    return Inside(sprite, x, y) ? 1.0f : 0.0f;
}

std::vector<std::uint8_t> PaintParticleSpriteAtlas(int tile) {
    int width = tile * kParticleSpriteCount;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width * tile));
    float step = 2.0f / static_cast<float>(tile * kSamples);
    for (int s = 0; s < kParticleSpriteCount; ++s) {
        auto sprite = static_cast<ParticleSprite>(s);
        for (int py = 0; py < tile; ++py) {
            for (int px = 0; px < tile; ++px) {
                float sum = 0;
                for (int sy = 0; sy < kSamples; ++sy) {
                    for (int sx = 0; sx < kSamples; ++sx) {
                        // Samples sit at the middle of their cells, so they are symmetric about
                        // the tile's centre: a one-pixel tile samples -0.75, -0.25, 0.25 and 0.75.
                        // Row 0 is the lowest y.
                        float x = -1 + (static_cast<float>(px * kSamples + sx) + 0.5f) * step;
                        float y = -1 + (static_cast<float>(py * kSamples + sy) + 0.5f) * step;
                        sum += ParticleSpriteCoverage(sprite, x, y);
                    }
                }
                float coverage = sum / (kSamples * kSamples);
                pixels[static_cast<std::size_t>(py * width + s * tile + px)] =
                    static_cast<std::uint8_t>(coverage * 255.0f + 0.5f);
            }
        }
    }
    return pixels;
}

}  // namespace engine
