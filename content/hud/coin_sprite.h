#pragma once
// The coin that flies from a cut to the counter: a gold face with a raised rim and an embossed
// bar, lit from the upper left, inside a thin dark edge so coins in a crowd stay apart.

#include <memory>

#include "platform/ui/sprite.h"

namespace content {

// Painted once per size and shared (white is left out: the image's colour tints nothing).
std::shared_ptr<const engine::Sprite> FlyingCoinSprite(int pixels);

}  // namespace content
