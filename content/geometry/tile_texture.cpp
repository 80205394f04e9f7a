/*
 * Shades one point of a tiled wall by finding its tile and its distance from that tile's nearest
 * edge. Points near the edge get the grout colour; the rest get the base colour, made lighter or
 * darker by tile, bevel and fine noise.
 */
#include <algorithm>
#include <cmath>

#include "content/geometry/textures.h"

namespace content::geometry {

engine::Color TileShadeAt(const TextureStyle& style, float u, float v) {
    // Cuts the fraction off, so 4.9 gives 4 tiles, and keeps at least one for the divisions below.
    int count = std::max(1, static_cast<int>(style.scale));
    float x = u * static_cast<float>(count), y = v * static_cast<float>(count);
    int column = static_cast<int>(std::floor(x)) % count,
        row = static_cast<int>(std::floor(y)) % count;
    float fx = x - std::floor(x), fy = y - std::floor(y);
    float grout = style.detailAmount * 0.1f;
    // Distance into the tile from its nearest edge, in tiles.
    float inside = std::min(std::min(fx, 1 - fx), std::min(fy, 1 - fy));
    // Two neighbouring tiles share a grout line, so each gives up half: a detailAmount of 0.5
    // makes 0.05 in all, 0.025 a side.
    if (inside < grout * 0.5f) {
        return style.detailColor;
    }
    // Sampling at the tile's own lattice point gives one value for the whole tile.
    float glaze = (TileNoise(static_cast<float>(column) / count, static_cast<float>(row) / count,
                             count, style.seed) -
                   0.5f) *
                  2 * style.variation;
    // The glaze swells towards the middle and rounds off at the edges.
    float edge = std::min(1.0f, (inside - grout * 0.5f) / 0.08f);
    float shade = 1 + glaze - 0.08f * (1 - edge) +
                  0.03f * (TileNoise(u, v, count * 4, style.seed + 7) - 0.5f);
    engine::Color c = style.baseColor;
    return {std::clamp(c.r * shade, 0.0f, 1.0f), std::clamp(c.g * shade, 0.0f, 1.0f),
            std::clamp(c.b * shade, 0.0f, 1.0f), 1};
}

}  // namespace content::geometry
