#pragma once
// An offscreen surface: a colour texture with a depth buffer behind a framebuffer object. Render
// textures and the screenshot run draw into these; the pixels can be read back.

#include <cstdint>
#include <vector>

#include "platform/backends/gles/gl.h"

namespace engine::gles {

class RenderTarget {
  public:
    RenderTarget() = default;
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    // (Re)makes the surface at the size; false (with an error logged) when GL refuses it.
    bool Resize(int width, int height, int depthBits);
    int width() const { return _width; }
    int height() const { return _height; }
    GLuint framebuffer() const { return _framebuffer; }
    GLuint colorTexture() const { return _color; }

  private:
    void Release();

    int _width = 0, _height = 0, _depthBits = -1;
    GLuint _framebuffer = 0, _color = 0, _depth = 0;
};

// The pixels of the bound read framebuffer, RGBA rows from the bottom.
std::vector<std::uint8_t> ReadPixels(GLuint framebuffer, int width, int height);

}  // namespace engine::gles
