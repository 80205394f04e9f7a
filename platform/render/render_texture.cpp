/*
 * Builds the base texture with the NoPixels tag and keeps the depth setting.
 */
#include "platform/render/render_texture.h"

namespace engine {

RenderTexture::RenderTexture(std::string name, int width, int height, int depth)
    : Texture(std::move(name), width, height, NoPixels{}), _depth(depth) {}

}  // namespace engine
