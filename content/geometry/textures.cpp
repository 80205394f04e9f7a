/*
 * Paints images from numbers alone: ReadAsset fills a TextureStyle, MakeTexture wraps it in a
 * generator, and ShadeAt picks the painter for its kind at each pixel. The painters here build on
 * TileNoise, which blends hashed values at lattice points. Those points wrap at the period, so a
 * pattern meets itself at the image's edges as long as its periods are whole numbers. Nothing but
 * the style and the position enters a colour, which keeps images repeatable.
 */
#include "content/geometry/textures.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "content/geometry/asset_values.h"

namespace content::geometry {

namespace {

using engine::Color;

// Works in unsigned arithmetic, where overflow wraps by definition, so negative coordinates and
// large seeds give the same result on each run. The shifts and multiplications spread the input
// bits, so neighbouring cells get unrelated values.
std::uint32_t Hash(std::int32_t x, std::int32_t y, std::uint32_t seed) {
    std::uint32_t h = seed * 0x9E3779B1u ^ static_cast<std::uint32_t>(x) * 0x85EBCA77u ^
                      static_cast<std::uint32_t>(y) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}

float Lattice(int x, int y, int periodX, int periodY, std::uint32_t seed) {
    // The remainder of a negative number is negative in C++, hence the second step: with period 4,
    // x = -1 gives -1, then 3. Both periods must be above zero.
    x = ((x % periodX) + periodX) % periodX;
    y = ((y % periodY) + periodY) % periodY;
    // 24 bits fit a float exactly, and dividing by their largest value makes both 0 and 1
    // reachable.
    return static_cast<float>(Hash(x, y, seed) & 0xFFFFFFu) / static_cast<float>(0xFFFFFF);
}

// The slope is zero at t = 0 and t = 1, so the noise shows no crease where two lattice cells meet.
float Smooth(float t) {
    return t * t * (3 - 2 * t);
}

// Several octaves of tileable noise, in [0, 1].
float Fractal(float u, float v, int period, std::uint32_t seed, int octaves) {
    float sum = 0, weight = 1, total = 0;
    for (int i = 0; i < octaves; ++i) {
        // Doubling the period keeps it whole, so each octave still tiles. Three octaves weigh 1,
        // 0.5 and 0.25, and dividing by their total of 1.75 brings the sum back to [0, 1]; at
        // least one octave is needed for that division.
        sum += TileNoise(u, v, period << i, seed + static_cast<std::uint32_t>(i) * 101u) * weight;
        total += weight;
        weight *= 0.5f;
    }
    return sum / total;
}

Color Mix(Color a, Color b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {engine::Lerp(a.r, b.r, t), engine::Lerp(a.g, b.g, t), engine::Lerp(a.b, b.b, t),
            engine::Lerp(a.a, b.a, t)};
}

Color Brighten(Color c, float amount) {
    auto channel = [amount](float v) { return std::clamp(v * (1 + amount), 0.0f, 1.0f); };
    return {channel(c.r), channel(c.g), channel(c.b), c.a};
}

// Tiling needs a whole number of repeats, and the lattice divides by it, so it is at least 1: a
// scale of 2.6 gives 3 and 0.2 gives 1.
int Period(float scale) {
    return std::max(1, static_cast<int>(std::lround(scale)));
}

Color SoapSkin(const TextureStyle& s, float u, float v) {
    // Moves the noise from [0, 1] to plus or minus `variation`: at 0.04 the base colour shifts by
    // up to 4 percent either way.
    float drift = (Fractal(u, v, 2, s.seed, 3) - 0.5f) * 2 * s.variation;
    // Speckles: the peaks of fine noise, softened so they read as flecks under the skin.
    float fine = TileNoise(u, v, Period(s.scale) * 8, s.seed + 7);
    // Noise up to 0.78 leaves no fleck. At 0.89 the fleck is 0.5, and squaring it below makes that
    // 0.25, so flecks fade out softly.
    float fleck = std::clamp((fine - 0.78f) / 0.22f, 0.0f, 1.0f);
    return Mix(Brighten(s.baseColor, drift), s.detailColor, fleck * fleck * s.detailAmount);
}

Color SoapInside(const TextureStyle& s, float u, float v) {
    float drift = (Fractal(u, v, 2, s.seed, 2) - 0.5f) * 2 * s.variation;
    float warp = Fractal(u, v, 3, s.seed + 3, 3) * 6.0f;
    // The sine runs through a whole number of turns as u or v goes from 0 to 1, and the warp tiles
    // too, so the stripes join up at the edges.
    float swirl = 0.5f + 0.5f * std::sin((u + v) * 2 * engine::kPi * Period(s.scale) + warp);
    return Mix(Brighten(s.baseColor, drift), s.detailColor, swirl * swirl * s.detailAmount * 0.5f);
}

Color Wood(const TextureStyle& s, float u, float v) {
    // Grain runs along u: stretched noise bends the rings, fine noise draws the fibres.
    float bend = Fractal(u, v, 2, s.seed, 3) * 4.0f;
    // A whole number of rings across v, bent by noise that itself tiles, lets the grain continue
    // over the edge.
    float rings = v * static_cast<float>(Period(s.scale)) + bend;
    // Cubing narrows the dark lines: halfway up the sine, 0.5 becomes 0.125.
    float ring = std::pow(0.5f + 0.5f * std::sin(rings * 2 * engine::kPi), 3.0f);
    // With 8 cells along u and 96 along v, a fibre is twelve times as long as it is wide.
    float fibre = TileNoise(u, v, 8, 96, s.seed + 11) - 0.5f;
    float drift = (Fractal(u, v, 1, s.seed + 5, 2) - 0.5f) * 2 * s.variation;
    Color c = Mix(s.baseColor, s.detailColor, ring * s.detailAmount);
    return Brighten(c, drift + fibre * 0.08f);
}

}  // namespace

// Blends the four lattice values around the point. With period 4, u = 0.8125 gives x = 3.25, whose
// right neighbour 4 wraps to 0; u = 1 lands on cell 4, which wraps to 0 as well.
float TileNoise(float u, float v, int periodU, int periodV, std::uint32_t seed) {
    float x = u * static_cast<float>(periodU), y = v * static_cast<float>(periodV);
    int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    float fx = Smooth(x - static_cast<float>(x0)), fy = Smooth(y - static_cast<float>(y0));
    float a = Lattice(x0, y0, periodU, periodV, seed);
    float b = Lattice(x0 + 1, y0, periodU, periodV, seed);
    float c = Lattice(x0, y0 + 1, periodU, periodV, seed);
    float d = Lattice(x0 + 1, y0 + 1, periodU, periodV, seed);
    return engine::Lerp(engine::Lerp(a, b, fx), engine::Lerp(c, d, fx), fy);
}

engine::Color ShadeAt(const TextureStyle& style, float u, float v) {
    switch (style.kind) {
        case TextureKind::SoapSkin:
            return SoapSkin(style, u, v);
        case TextureKind::SoapInside:
            return SoapInside(style, u, v);
        case TextureKind::Tiles:
            return TileShadeAt(style, u, v);
        case TextureKind::Wood:
            return Wood(style, u, v);
    }
    return style.baseColor;
}

// The generator holds its own copy of the style, because it may run long after the caller's style
// is gone.
std::shared_ptr<engine::Texture> MakeTexture(const TextureStyle& style) {
    float size = static_cast<float>(style.size);
    // Shaded when first drawn or sampled: a headless run never pays for it.
    auto texture = engine::Texture::GenerateOnFirstUse(
        style.name, style.size, style.size, [style, size](int x, int y) {
            // Dividing by the size, not by size - 1, leaves out u = 1, which would repeat the
            // column at u = 0. At 128 pixels the last column is 127 / 128.
            return ShadeAt(style, static_cast<float>(x) / size, static_cast<float>(y) / size);
        });
    texture->wrapMode = engine::TextureWrapMode::Repeat;
    return texture;
}

// The first match wins if two styles share a name. The result refers into `textures`, so changing
// that list can leave it dangling.
const TextureStyle& TextureStyles::Named(const std::string& name) const {
    for (const TextureStyle& style : textures) {
        if (style.name == name) {
            return style;
        }
    }
    throw std::out_of_range("Textures: [" + name + "] no such texture");
}

void ReadAsset(const engine::AssetReader& reader, TextureStyle& out) {
    out.name = reader.String("name");
    std::string kind = reader.String("kind");
    if (kind == "soapSkin") {
        out.kind = TextureKind::SoapSkin;
    } else if (kind == "soapInside") {
        out.kind = TextureKind::SoapInside;
    } else if (kind == "wood") {
        out.kind = TextureKind::Wood;
    } else if (kind == "tiles") {
        out.kind = TextureKind::Tiles;
    } else {
        reader.Fail("kind", "one of soapSkin, soapInside, wood, tiles");
    }
    out.size = reader.Int("size");
    if (out.size < 4 || out.size > 1024) {
        reader.Fail("size", "from 4 to 1024 pixels");
    }
    // A negative seed is accepted: the cast wraps it round to a large unsigned number.
    out.seed = static_cast<std::uint32_t>(reader.Int("seed"));
    out.baseColor = ReadColor(reader, "baseColor");
    out.detailColor = ReadColor(reader, "detailColor");
    out.detailAmount = reader.Float("detailAmount");
    out.variation = reader.Float("variation");
    // May be fractional here; the soap and wood painters round it, while the tile painter cuts the
    // fraction off.
    out.scale = reader.Float("scale");
}

void ReadAsset(const engine::AssetReader& reader, TextureStyles& out) {
    out.textures = reader.ReadList<TextureStyle>("textures");
}

}  // namespace content::geometry
