#pragma once
// Sprites drawn by code for panels, buttons and badges: white shapes with soft edges, tinted by
// the image's colour. Rounded rectangles come with borders, so a sliced image keeps their
// corners round at any size.

#include <memory>
#include <string>

#include "platform/ui/sprite.h"

namespace engine {

// A white rounded rectangle with corners of `radius` pixels, for ImageType::Sliced.
std::shared_ptr<const Sprite> MakeRoundedRectSprite(std::string name, int radius);
// A white disc of `diameter` pixels.
std::shared_ptr<const Sprite> MakeCircleSprite(std::string name, int diameter);

}  // namespace engine
