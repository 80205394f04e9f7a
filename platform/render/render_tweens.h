#pragma once
// Tweens of a material's main colour and alpha; each holds its material until it ends and dies
// with `owner` (a material is an asset, not a scene object: usually its renderer).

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
