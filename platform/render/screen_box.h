#pragma once
// Where a renderer lands on the screen: its mesh's own box through the object's placement and
// a camera, as the smallest screen rect around the eight corners (points from the bottom left).

#include <optional>

#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/ui/rect.h"

namespace engine {

// None when the renderer draws no mesh or part of its box is behind the camera.
std::optional<Rect> ScreenBox(const Camera& camera, const Renderer& renderer);

}  // namespace engine
