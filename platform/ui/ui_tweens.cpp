/*
 * Each function hands the engine's TweenManager a getter, a setter, a target and a duration, plus
 * the component as the tween's owner. The closures hold plain references to that component, so the
 * owner argument must stay the same object they capture: it is what ends the tween with it. Only
 * the counter keeps a value of its own; the others read and write the component directly.
 */
#include "platform/ui/ui_tweens.h"

#include "platform/engine.h"
#include "platform/tween/tween_manager.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/outline.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

#include <memory>

namespace engine {

namespace {
// The manager is reached through the component's own engine, so the component must already belong
// to one.
TweenManager& TweensOf(const Component& component) {
    return component.engine().Subsystem<TweenManager>();
}
}  // namespace

Tween TweenFillAmount(Image& image, float to, float duration) {
    return TweensOf(image).To([&image] { return image.fillAmount(); },
                              [&image](float f) { image.set_fillAmount(f); }, to, duration, &image);
}

Tween TweenColor(Graphic& graphic, Color to, float duration) {
    return TweensOf(graphic).To([&graphic] { return graphic.color(); },
                                [&graphic](Color c) { graphic.set_color(c); }, to, duration,
                                &graphic);
}

Tween TweenFade(Graphic& graphic, float alpha, float duration) {
    return TweensOf(graphic).To([&graphic] { return graphic.color().a; },
                                [&graphic](float a) {
                                    // The colour is read afresh at each step and only its alpha
                                    // replaced, so red, green and blue set meanwhile, for instance
                                    // by code recolouring the graphic, are kept.
                                    Color c = graphic.color();
                                    c.a = a;
                                    graphic.set_color(c);
                                },
                                alpha, duration, &graphic);
}

Tween TweenFade(CanvasGroup& group, float alpha, float duration) {
    return TweensOf(group).To([&group] { return group.alpha(); },
                              [&group](float a) { group.set_alpha(a); }, alpha, duration, &group);
}

Tween TweenAnchoredPosition(RectTransform& rect, Vec2 to, float duration) {
    return TweensOf(rect).To([&rect] { return rect.anchoredPosition(); },
                             [&rect](Vec2 p) { rect.set_anchoredPosition(p); }, to, duration,
                             &rect);
}

Tween TweenSizeDelta(RectTransform& rect, Vec2 to, float duration) {
    return TweensOf(rect).To([&rect] { return rect.sizeDelta(); },
                             [&rect](Vec2 s) { rect.set_sizeDelta(s); }, to, duration, &rect);
}

// Reads the resolved rect but writes through SetSize, whereas TweenSizeDelta reads and writes the
// same stored value.
Tween TweenSize(RectTransform& rect, Vec2 to, float duration) {
    return TweensOf(rect).To([&rect] { return rect.rect().size(); },
                             [&rect](Vec2 s) { rect.SetSize(s); }, to, duration, &rect);
}

// Counting from 0 to 3 writes "0" at once, then each new number the tween delivers; a short
// duration may jump over some of them.
Tween TweenCounter(TextGraphic& text, int from, int to, float duration,
                   std::function<std::string(int)> format) {
    if (!format) {
        // An empty std::function throws when called, so a default is put in before the first use
        // below.
        format = [](int n) { return std::to_string(n); };
    }
    // The count lives with the tween, so the text is written only when the number changes.
    auto shown = std::make_shared<int>(from);
    // Written here because the setter skips a number equal to the one shown, so the starting value
    // would otherwise not appear. It also has to come before `format` is moved into the closure.
    text.set_text(format(from));
    // Getter and setter share the count through the pointer, which outlives this call. The text
    // can't serve as the source, since `format` may have turned the number into anything.
    return TweensOf(text).To([shown] { return *shown; },
                             [shown, &text, format = std::move(format)](int n) {
                                 if (n != *shown) {
                                     *shown = n;
                                     text.set_text(format(n));
                                 }
                             },
                             to, duration, &text);
}

Tween TweenColor(Outline& outline, Color to, float duration) {
    return TweensOf(outline).To([&outline] { return outline.effectColor(); },
                                [&outline](Color c) { outline.set_effectColor(c); }, to, duration,
                                &outline);
}

Tween TweenFade(Outline& outline, float alpha, float duration) {
    return TweensOf(outline).To([&outline] { return outline.effectColor().a; },
                                [&outline](float a) {
                                    // As with graphics, only the alpha is replaced in the
                                    // outline's current colour.
                                    Color c = outline.effectColor();
                                    c.a = a;
                                    outline.set_effectColor(c);
                                },
                                alpha, duration, &outline);
}

}  // namespace engine
