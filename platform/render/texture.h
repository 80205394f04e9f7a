#pragma once
// An image a material samples: a name, a size, and RGBA pixels made by code (the game ships
// no image files). A shared asset held by std::shared_ptr.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/math.h"

namespace engine {

enum class TextureWrapMode { Repeat, Clamp };
enum class FilterMode { Point, Bilinear };

class Texture {
  public:
    // A texture of the given size, every pixel transparent black. Sizes below 1 become 1.
    Texture(std::string name, int width, int height);
    virtual ~Texture() = default;

    // A texture whose pixel (x, y), counted from the bottom-left, is `shade(x, y)`.
    static std::shared_ptr<Texture> Generate(std::string name, int width, int height,
                                             const std::function<Color(int x, int y)>& shade);
    // The same, but `shade` runs only when the pixels are first read or written (an upload, a
    // sample), so a texture that is never drawn (a headless run) costs nothing to make. `shade`
    // must own whatever it reads: it is kept until then.
    static std::shared_ptr<Texture> GenerateOnFirstUse(std::string name, int width, int height,
                                                       std::function<Color(int x, int y)> shade);
    static std::shared_ptr<Texture> Solid(std::string name, Color color);

    const std::string& name() const { return _name; }
    void set_name(std::string name) { _name = std::move(name); }
    int width() const { return _width; }
    int height() const { return _height; }
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;
    FilterMode filterMode = FilterMode::Bilinear;

    // Pixels outside the texture read as transparent black and are not written.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    // The colour at texture coordinates (u, v), honouring the wrap and filter modes.
    Color Sample(Vec2 uv) const;
    // Row by row from the bottom, four bytes per pixel (r, g, b, a).
    const std::vector<std::uint8_t>& pixels() const {
        Realize();
        return _pixels;
    }
    // Counts pixel changes, so a renderer uploads again only after one.
    std::uint64_t revision() const {
        Realize();
        return _revision;
    }
    // Whether a generator given to GenerateOnFirstUse still waits to run.
    bool generated() const { return !_generator; }

  protected:
    // For targets that hold no pixels on this side (render textures).
    struct NoPixels {};
    Texture(std::string name, int width, int height, NoPixels);

  private:
    Color Texel(int x, int y) const;
    void Write(int x, int y, Color color) const;
    // Runs the waiting generator, if any.
    void Realize() const {
        if (_generator) {
            RunGenerator();
        }
    }
    void RunGenerator() const;

    std::string _name;
    int _width;
    int _height;
    // Filled on first use for a texture that generates lazily; const reads may do it.
    mutable std::vector<std::uint8_t> _pixels;
    mutable std::uint64_t _revision = 0;
    mutable std::function<Color(int x, int y)> _generator;
};

}  // namespace engine
