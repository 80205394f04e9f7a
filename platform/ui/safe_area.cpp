/*
 * Turns the screen's safe insets, in pixels, into anchors as fractions of the screen, with zero
 * size and offset so the rect spans them exactly. Both hooks call Fit, which returns early when
 * its inputs match the last ones.
 */
#include "platform/ui/safe_area.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace engine {

void SafeArea::Fit() {
    auto* rect = dynamic_cast<RectTransform*>(transform());
    if (!rect) {
        return;
    }
    const ScreenInfo& screen = engine().screen();
    Canvas* canvas = gameObject()->GetComponentInParent<Canvas>();
    float scale = canvas ? canvas->rootCanvas()->scaleFactor() : 1.0f;
    Fitted now{screen.safeLeft, screen.safeRight, screen.safeTop, screen.safeBottom,
               scale,           minimumMargin,    screen.width,   screen.height};
    if (now == _fitted || screen.width <= 0 || screen.height <= 0) {
        return;
    }
    _fitted = now;
    float w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
    float margin = minimumMargin * scale;
    rect->set_anchorMin(
        {std::max(screen.safeLeft, margin) / w, std::max(screen.safeBottom, margin) / h});
    // On a screen 1000 high with safeTop 50, a margin of 20 at scale 2 is 40, so the inset wins
    // and the top anchor is 0.95.
    rect->set_anchorMax(
        {1 - std::max(screen.safeRight, margin) / w, 1 - std::max(screen.safeTop, margin) / h});
    rect->set_sizeDelta({0, 0});
    rect->set_anchoredPosition({0, 0});
}

void SafeArea::OnEnable() {
    Fit();
}

void SafeArea::Update() {
    Fit();
}

}  // namespace engine
