#include "platform/ui/sprite_shapes.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Coverage of a pixel whose centre lies `distance` pixels inside an edge: a one-pixel ramp.
float Coverage(float distance) {
    return Clamp01(distance + 0.5f);
}
}  // namespace

std::shared_ptr<const Sprite> MakeRoundedRectSprite(std::string name, int radius) {
    radius = std::max(radius, 1);
    // Two plain pixels between the corners are what a sliced image stretches.
    int size = 2 * radius + 2;
    float r = static_cast<float>(radius);
    float half = static_cast<float>(size) * 0.5f;
    auto texture = Texture::Generate(name, size, size, [&](int x, int y) {
        // Distance from the pixel centre to the inner rect the corners are drawn around.
        float px = std::fabs(static_cast<float>(x) + 0.5f - half);
        float py = std::fabs(static_cast<float>(y) + 0.5f - half);
        float dx = std::max(px - (half - r), 0.0f), dy = std::max(py - (half - r), 0.0f);
        float inside = r - std::sqrt(dx * dx + dy * dy);
        return Color{1, 1, 1, Coverage(inside)};
    });
    texture->wrapMode = TextureWrapMode::Clamp;
    SpriteBorder border{r, r, r, r};
    return Sprite::FromTexture(std::move(name), std::move(texture), border);
}

std::shared_ptr<const Sprite> MakeCircleSprite(std::string name, int diameter) {
    diameter = std::max(diameter, 2);
    float radius = static_cast<float>(diameter) * 0.5f;
    auto texture = Texture::Generate(name, diameter, diameter, [&](int x, int y) {
        float dx = static_cast<float>(x) + 0.5f - radius;
        float dy = static_cast<float>(y) + 0.5f - radius;
        return Color{1, 1, 1, Coverage(radius - std::sqrt(dx * dx + dy * dy))};
    });
    texture->wrapMode = TextureWrapMode::Clamp;
    return Sprite::FromTexture(std::move(name), std::move(texture));
}

}  // namespace engine
