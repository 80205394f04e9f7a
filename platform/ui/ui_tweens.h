#pragma once
// Tweens of the UI toolkit's values (fill, colour, alpha, anchored position, size, outline),
// each bound to the component it animates, so it dies with it.

#include "platform/math.h"
#include "platform/tween/tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class Outline;
class RectTransform;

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

Tween TweenColor(Outline& outline, Color to, float duration);
Tween TweenFade(Outline& outline, float alpha, float duration);

}  // namespace engine
