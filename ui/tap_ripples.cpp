/*
 * Plays rings at the tap point: a tap takes the next ring and sets its age to 0, and each frame
 * ages, grows and fades the running rings.
 */
#include "ui/tap_ripples.h"

#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/input/pointer_input.h"
#include "platform/ui/rect_transform.h"

namespace Morvane::Ui {

void TapRipples::OnTap() {
    if (rings.empty()) {
        return;
    }
    // Only added entries get -1, so running rings keep their ages.
    _ages.resize(rings.size(), -1);
    // Wraps here, just before use, because the index is advanced without a check and the list may
    // have shrunk.
    _next %= rings.size();
    engine::Image* ring = rings[_next].get();
    if (!ring) {
        return;
    }
    engine::Vec2 at = engine().Subsystem<engine::PointerInput>().position();
    engine::Transform& t = *ring->transform();
    t.set_position({at.x, at.y, t.position().z});
    ring->gameObject()->SetActive(true);
    _ages[_next] = 0;
    ++_next;
}

void TapRipples::Update() {
    float step = engine::Time::unscaledDeltaTime();
    for (std::size_t i = 0; i < _ages.size() && i < rings.size(); ++i) {
        engine::Image* ring = rings[i].get();
        if (!ring || _ages[i] < 0) {
            continue;
        }
        _ages[i] += step;
        float t = _ages[i] / seconds;
        if (t >= 1) {
            _ages[i] = -1;
            ring->gameObject()->SetActive(false);
            continue;
        }
        // Fast at first, then slowing. Halfway, t = 0.5 gives eased 0.75, so 30 to 130 pixels
        // stands at 105 and an alpha of 0.8 has dropped to 0.2.
        float eased = 1 - (1 - t) * (1 - t);
        float size = startSize + (endSize - startSize) * eased;
        if (auto* rect = dynamic_cast<engine::RectTransform*>(ring->transform())) {
            rect->set_sizeDelta({size, size});
        }
        engine::Color c = color;
        c.a *= (1 - t) * (1 - t);
        ring->set_color(c);
    }
}

}  // namespace Morvane::Ui
