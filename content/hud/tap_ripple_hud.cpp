/*
 * Puts a fixed set of ring images on the canvas, hands them to one TapRipples component and leaves
 * them inactive until it uses them. The rings share one sprite, generated on the first call and
 * kept for later ones.
 */
#include "content/hud/tap_ripple_hud.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "platform/render/texture.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "ui/tap_ripples.h"

namespace content {

namespace {

constexpr int kRings = 4;

// A soft white ring a tenth of its width thick.
std::shared_ptr<const engine::Sprite> RingSprite() {
    static std::shared_ptr<const engine::Sprite> ring;
    if (!ring) {
        const int size = 96;
        float half = size * 0.5f;
        auto texture = engine::Texture::Generate("TapRing", size, size, [&](int x, int y) {
            // Adding 0.5 samples the pixel's centre, so the ring is symmetric in the texture.
            float dx = static_cast<float>(x) + 0.5f - half,
                  dy = static_cast<float>(y) + 0.5f - half;
            float r = std::sqrt(dx * dx + dy * dy) / half;
            // Opacity peaks at r = 0.86 and reaches zero 0.1 to either side, so the ring ends at
            // 0.96, inside the texture. At r = 0.81, a is 0.5 and the smoothing keeps it at 0.5.
            float a = std::clamp(1 - std::fabs(r - 0.86f) / 0.1f, 0.0f, 1.0f);
            return engine::Color{1, 1, 1, a * a * (3 - 2 * a)};
        });
        texture->wrapMode = engine::TextureWrapMode::Clamp;
        ring = engine::Sprite::FromTexture("TapRing", std::move(texture));
    }
    return ring;
}

}  // namespace

void BuildTapRipples(engine::Engine& engine, engine::RectTransform& canvas) {
    engine::GameObject* holder = engine.CreateObject("TapRipples", &canvas);
    auto* ripples = holder->AddComponent<Morvane::Ui::TapRipples>();
    for (int i = 0; i < kRings; ++i) {
        engine::GameObject* ring = engine.CreateObjectWith<engine::RectTransform>("Ring", &canvas);
        auto* image = ring->AddComponent<engine::Image>();
        image->set_sprite(RingSprite());
        image->set_raycastTarget(false);
        ring->SetActive(false);
        ripples->rings.emplace_back(image);
    }
}

}  // namespace content
