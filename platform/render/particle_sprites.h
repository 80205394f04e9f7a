#pragma once
// The shapes particles are drawn as, painted by code into one row of square tiles: a soft dot,
// a heart, a five-pointed star, a four-pointed sparkle and a confetti strip. Each pixel holds
// the shape's coverage (0 outside, 255 inside, smooth at the edge); the particle's colour
// tints it.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/render/particle_modules.h"

namespace engine {

inline constexpr int kParticleSpriteCount = 5;

// "dot", "heart", "star", "sparkle" or "confetti", as data names them.
std::optional<ParticleSprite> ParticleSpriteFromName(std::string_view name);

// Coverage of `sprite` at a point of its tile, x and y from -1 to 1 (y up).
float ParticleSpriteCoverage(ParticleSprite sprite, float x, float y);

// All sprites side by side, `tile` pixels square each: width tile * kParticleSpriteCount,
// height tile, rows from the bottom.
std::vector<std::uint8_t> PaintParticleSpriteAtlas(int tile);

// The sprite's tile as a horizontal range of the atlas, 0 to 1.
inline float ParticleSpriteU0(ParticleSprite sprite) {
    return static_cast<float>(static_cast<int>(sprite)) / kParticleSpriteCount;
}
inline float ParticleSpriteU1(ParticleSprite sprite) {
    return static_cast<float>(static_cast<int>(sprite) + 1) / kParticleSpriteCount;
}

}  // namespace engine
