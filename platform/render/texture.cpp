/*
 * Stores RGBA bytes row by row, fills them from a shading function at once or on first access, and
 * samples them with wrapping and filtering. Public pixel access first runs any waiting generator,
 * then checks bounds, then goes through Texel or Write, which do neither. The revision counter
 * rises after changes so that a reader can tell when its copy is stale.
 */
#include "platform/render/texture.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Rounds to the nearest byte after clamping: 0.5 becomes 127.5 and then 128, while 1.7 becomes
// 255.
std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}
float FromByte(std::uint8_t byte) {
    return static_cast<float>(byte) / 255.0f;
}
int Wrap(int i, int size, TextureWrapMode mode) {
    if (mode == TextureWrapMode::Clamp) {
        return std::clamp(i, 0, size - 1);
    }
    // The remainder takes the sign of i in C++, so a negative one is shifted up: for size 4, -1
    // gives -1 and then 3, the last texel.
    int r = i % size;
    return r < 0 ? r + size : r;
}
}  // namespace

Texture::Texture(std::string name, int width, int height)
    : _name(std::move(name)), _width(std::max(width, 1)), _height(std::max(height, 1)) {
    // Both sizes are widened before multiplying so that the product is not computed in int.
    _pixels.assign(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height) * 4, 0);
}

// Leaves the pixel buffer empty, which GetPixel, SetPixel and Sample check for before indexing.
Texture::Texture(std::string name, int width, int height, NoPixels)
    : _name(std::move(name)), _width(std::max(width, 1)), _height(std::max(height, 1)) {}

std::shared_ptr<Texture> Texture::Generate(std::string name, int width, int height,
                                           const std::function<Color(int, int)>& shade) {
    auto texture = std::make_shared<Texture>(std::move(name), width, height);
    // The loops use the texture's own size, which may have been raised to 1. Each SetPixel counts
    // as a change, so a 4 by 4 texture starts at revision 16.
    for (int y = 0; y < texture->height(); ++y) {
        for (int x = 0; x < texture->width(); ++x) {
            texture->SetPixel(x, y, shade(x, y));
        }
    }
    return texture;
}

std::shared_ptr<Texture> Texture::GenerateOnFirstUse(std::string name, int width, int height,
                                                     std::function<Color(int, int)> shade) {
    // The zeroed buffer is allocated now; only the shading waits.
    auto texture = std::make_shared<Texture>(std::move(name), width, height);
    texture->_generator = std::move(shade);
    return texture;
}

void Texture::RunGenerator() const {
    // The generator is taken out before it runs, so a shade function that reads this texture does
    // not start it again. Write is used instead of SetPixel so that the whole fill counts as one
    // revision.
    std::function<Color(int, int)> shade = std::move(_generator);
    _generator = nullptr;
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            Write(x, y, shade(x, y));
        }
    }
    ++_revision;
}

std::shared_ptr<Texture> Texture::Solid(std::string name, Color color) {
    return Generate(std::move(name), 1, 1, [color](int, int) { return color; });
}

Color Texture::GetPixel(int x, int y) const {
    Realize();
    if (x < 0 || y < 0 || x >= _width || y >= _height || _pixels.empty()) {
        return Color::Clear();
    }
    return Texel(x, y);
}

// The caller must have realized the pixels and brought x and y into range.
Color Texture::Texel(int x, int y) const {
    const std::uint8_t* p =
        &_pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) +
                  static_cast<std::size_t>(x)) *
                 4];
    return {FromByte(p[0]), FromByte(p[1]), FromByte(p[2]), FromByte(p[3])};
}

void Texture::SetPixel(int x, int y, Color color) {
    // A waiting generator has to run before the write, or it would later paint over this pixel.
    Realize();
    if (x < 0 || y < 0 || x >= _width || y >= _height || _pixels.empty()) {
        return;
    }
    Write(x, y, color);
    ++_revision;
}

void Texture::Write(int x, int y, Color color) const {
    std::uint8_t* p = &_pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) +
                                static_cast<std::size_t>(x)) *
                               4];
    p[0] = ToByte(color.r);
    p[1] = ToByte(color.g);
    p[2] = ToByte(color.b);
    p[3] = ToByte(color.a);
}

Color Texture::Sample(Vec2 uv) const {
    Realize();
    if (_pixels.empty()) {
        return Color::Clear();
    }
    // Texel centres sit at half-integer coordinates.
    float fx = uv.x * static_cast<float>(_width) - 0.5f;
    float fy = uv.y * static_cast<float>(_height) - 0.5f;
    if (filterMode == FilterMode::Point) {
        // Adding the half back gives floor(u * width): at width 4, u = 0.5 picks texel 2.
        int x = Wrap(static_cast<int>(std::floor(fx + 0.5f)), _width, wrapMode);
        int y = Wrap(static_cast<int>(std::floor(fy + 0.5f)), _height, wrapMode);
        return Texel(x, y);
    }
    // The four texels around the point are blended by its distance from the lower-left one. At
    // width 4, u = 0.5 gives fx = 1.5, so texels 1 and 2 mix equally; u = 0 gives -0.5, which
    // mixes texel -1, wrapped to 3 or clamped to 0, with texel 0.
    int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
    auto at = [&](int x, int y) {
        return Texel(Wrap(x, _width, wrapMode), Wrap(y, _height, wrapMode));
    };
    Color bottom = Lerp(at(x0, y0), at(x0 + 1, y0), tx);
    Color top = Lerp(at(x0, y0 + 1), at(x0 + 1, y0 + 1), tx);
    return Lerp(bottom, top, ty);
}

}  // namespace engine
