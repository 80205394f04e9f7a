/*
 * Animates a material's colour, or its alpha alone, by giving the tween manager a getter and a
 * setter for the value. The setter owns the material and the getter borrows it.
 */
#include "platform/render/render_tweens.h"

#include <utility>

#include "platform/engine.h"
#include "platform/render/material.h"
#include "platform/tween/tween_manager.h"

namespace engine {

Tween TweenColor(std::shared_ptr<Material> material, Color to, float duration,
                 const Object& owner) {
    // Taken before the move into the setter leaves `material` empty.
    Material* m = material.get();
    // The setter keeps the material alive; the getter runs only while the setter exists.
    return Tweens().To([m] { return m->color(); },
                       [held = std::move(material)](Color c) { held->set_color(c); }, to, duration,
                       &owner);
}

Tween TweenFade(std::shared_ptr<Material> material, float alpha, float duration,
                const Object& owner) {
    Material* m = material.get();
    return Tweens().To([m] { return m->color().a; },
                       [held = std::move(material)](float a) {
                           // Reads the colour afresh at each step, so changes made elsewhere to
                           // red, green and blue survive the fade.
                           Color c = held->color();
                           c.a = a;
                           held->set_color(c);
                       },
                       alpha, duration, &owner);
}

}  // namespace engine
