#pragma once
// Tweens of the UI toolkit's values (fill, colour, alpha, anchored position, size, outline),
// each bound to the component it animates, so it dies with it.

#include <functional>
#include <string>

#include "platform/math.h"
#include "platform/tween/tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class Outline;
class RectTransform;
class TextGraphic;

Tween TweenFillAmount(Image& image, float to, float duration);
// The authored colour (images and texts), not a button's tint.
Tween TweenColor(Graphic& graphic, Color to, float duration);
Tween TweenFade(Graphic& graphic, float alpha, float duration);
Tween TweenFade(CanvasGroup& group, float alpha, float duration);

Tween TweenAnchoredPosition(RectTransform& rect, Vec2 to, float duration);
// sizeDelta: the size beyond the anchors' span (the size itself when the anchors meet).
Tween TweenSizeDelta(RectTransform& rect, Vec2 to, float duration);
// The rect's own width and height, whatever its anchors.
Tween TweenSize(RectTransform& rect, Vec2 to, float duration);

// Counts `from` to `to` in the text over `duration`, writing each whole number it passes
// through `format` (plain digits without one); the coin flights of the end screens.
Tween TweenCounter(TextGraphic& text, int from, int to, float duration,
                   std::function<std::string(int)> format = {});

Tween TweenColor(Outline& outline, Color to, float duration);
Tween TweenFade(Outline& outline, float alpha, float duration);

}  // namespace engine
