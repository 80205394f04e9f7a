/*
 * Looks the graphic up on each call and scales the effect's alpha by its rendered alpha; without
 * one, the effect colour stands.
 */
#include "platform/ui/outline.h"

#include "platform/game_object.h"
#include "platform/ui/graphic.h"

namespace engine {

Graphic* Outline::graphic() const {
    return gameObject()->GetComponent<Graphic>();
}

Color Outline::renderedColor() const {
    Color color = _effectColor;
    if (Graphic* g = graphic(); g && _useGraphicAlpha) {
        color.a *= g->renderedColor().a;
    }
    return color;
}

}  // namespace engine
