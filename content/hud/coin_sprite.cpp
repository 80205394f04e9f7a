#include "content/hud/coin_sprite.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/render/texture.h"

namespace content {

namespace {

using engine::Color;

Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

// Height of the coin's relief at (x, y) from its middle, radius 1: the rim stands up, the face
// is flat, and a bar down the middle is pressed up out of it.
float Relief(float x, float y) {
    float r = std::sqrt(x * x + y * y);
    float rim =
        std::clamp((r - 0.72f) / 0.06f, 0.0f, 1.0f) * std::clamp((0.98f - r) / 0.06f, 0.0f, 1.0f);
    float bar = std::clamp((0.13f - std::fabs(x)) / 0.04f, 0.0f, 1.0f) *
                std::clamp((0.46f - std::fabs(y)) / 0.04f, 0.0f, 1.0f);
    return std::max(rim, bar * 0.8f);
}

Color CoinAt(float x, float y) {
    const Color gold{1.0f, 0.78f, 0.18f, 1}, deep{0.78f, 0.47f, 0.05f, 1};
    const Color edge{0.45f, 0.26f, 0.02f, 1}, shine{1.0f, 0.97f, 0.75f, 1};
    float r = std::sqrt(x * x + y * y);
    if (r > 0.9f) {
        return edge;  // the thin dark outline
    }
    // Slope of the relief towards the light at the upper left: lit rises, shaded falls.
    const float step = 0.02f;
    float slope = (Relief(x - step, y + step) - Relief(x + step, y - step)) / (2 * step);
    float light = std::clamp(0.5f - slope * 0.08f - (x - y) * 0.18f, 0.0f, 1.0f);
    Color c = light < 0.5f ? Mix(deep, gold, light * 2) : Mix(gold, shine, (light - 0.5f) * 2);
    return c;
}

}  // namespace

std::shared_ptr<const engine::Sprite> FlyingCoinSprite(int pixels) {
    static std::map<int, std::shared_ptr<const engine::Sprite>> painted;
    auto& sprite = painted[pixels];
    if (sprite) {
        return sprite;
    }
    float half = static_cast<float>(pixels) * 0.5f;
    auto texture = engine::Texture::Generate("FlyingCoin", pixels, pixels, [&](int px, int py) {
        // Four samples a pixel soften the outline.
        float r = 0, g = 0, b = 0, a = 0;
        for (int s = 0; s < 4; ++s) {
            float x =
                (static_cast<float>(px) + 0.25f + 0.5f * static_cast<float>(s & 1) - half) / half;
            float y =
                (static_cast<float>(py) + 0.25f + 0.5f * static_cast<float>(s >> 1) - half) / half;
            if (x * x + y * y > 1) {
                continue;
            }
            Color c = CoinAt(x, y);
            r += c.r, g += c.g, b += c.b, a += 1;
        }
        return a > 0 ? Color{r / a, g / a, b / a, a / 4} : Color::Clear();
    });
    texture->wrapMode = engine::TextureWrapMode::Clamp;
    sprite = engine::Sprite::FromTexture("FlyingCoin", std::move(texture));
    return sprite;
}

}  // namespace content
