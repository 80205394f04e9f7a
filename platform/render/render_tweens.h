#pragma once
// Tweens of a material's main colour and of its alpha. Materials are shared assets, not scene
// objects, so each tween holds its material until it ends and is bound to `owner` (usually the
// renderer that draws it): it dies with that object.

#include <memory>

#include "platform/math.h"
#include "platform/tween/tween.h"

namespace engine {

class Material;
class Object;

Tween TweenColor(std::shared_ptr<Material> material, Color to, float duration, const Object& owner);
Tween TweenFade(std::shared_ptr<Material> material, float alpha, float duration,
                const Object& owner);

}  // namespace engine
