#pragma once
// Generated surface images: soap skin with a soft speckle, the smoother soap inside with a
// faint swirl, and counter-top wood grain. Every image tiles and is the same for the same style.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/geometry/types.h"
#include "platform/math.h"
#include "platform/render/texture.h"
#include "platform/resources.h"

namespace content::geometry {

enum class TextureKind { SoapSkin, SoapInside, Wood, Tiles };

// One authored texture of "Cutting/Textures"; which fields matter depends on the kind.
struct TextureStyle {
    std::string name;
    TextureKind kind = TextureKind::SoapSkin;
    int size = 128;  // square, in pixels
    std::uint32_t seed = 1;
    engine::Color baseColor{1, 1, 1, 1};
    engine::Color detailColor{0.9f, 0.9f, 0.9f, 1};  // speckles, swirl, dark grain
    float detailAmount = 0.5f;                       // 0 none, 1 strongest
    float variation = 0.04f;                         // soft brightness drift over the surface
    float scale = 4;  // speckle density, swirl or grain repeats across the image
};

struct TextureStyles {
    std::vector<TextureStyle> textures;
    // The style named `name`; throws std::out_of_range when there is none.
    const TextureStyle& Named(const std::string& name) const;
};

std::shared_ptr<engine::Texture> MakeTexture(const TextureStyle& style);
// The colour at (u, v) of the unit square; u = 1 gives the colour of u = 0, and so for v.
engine::Color ShadeAt(const TextureStyle& style, float u, float v);

// Glazed wall tiles: `scale` tiles across, grout of `detailColor` a `detailAmount` tenth of a
// tile wide, each tile's glaze a little lighter or darker by `variation`.
engine::Color TileShadeAt(const TextureStyle& style, float u, float v);
// Tileable value noise in [0, 1] with the given lattice cells across the unit square.
float TileNoise(float u, float v, int periodU, int periodV, std::uint32_t seed);
inline float TileNoise(float u, float v, int period, std::uint32_t seed) {
    return TileNoise(u, v, period, period, seed);
}

void ReadAsset(const engine::AssetReader& reader, TextureStyle& out);
void ReadAsset(const engine::AssetReader& reader, TextureStyles& out);

inline constexpr const char* kTexturesAsset = "Cutting/Textures";

}  // namespace content::geometry
