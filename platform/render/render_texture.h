#pragma once
// A texture a camera draws into instead of the screen. Its pixels live with the renderer,
// which allocates the surface on first use; this side holds the size and buffer settings.

#include <memory>
#include <string>

#include "platform/render/texture.h"

namespace engine {

class RenderTexture final : public Texture {
  public:
    // `depth`: bits of depth buffer (0, 16 or 24).
    RenderTexture(std::string name, int width, int height, int depth = 24);

    int depth() const { return _depth; }
    // Samples per pixel: 1, 2, 4 or 8.
    int antiAliasing = 1;

  private:
    int _depth;
};

}  // namespace engine
