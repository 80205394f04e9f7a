#pragma once
// The drawing side's work on the CPU, kept free of the GPU so it can be measured and reused:
// particles become billboards (where, how big, what colour, which sprite tile), and billboards
// become the four vertices of a quad facing along two axes.

#include <cstdint>
#include <vector>

#include "platform/math.h"
#include "platform/render/matrix.h"

namespace engine {

class ParticleSystem;

struct ParticleBillboard {
    Vec3 position;
    float size;
    Color color;
    float depth;     // along the view, for sorting far to near
    float rotation;  // degrees about the view axis
    float u0, u1;    // the sprite's tile in the atlas
};

struct ParticleVertex {
    float position[3];
    float uv[2];
    std::uint8_t color[4];
};

// Appends the system's live particles, placed by `toWorld` when simulated locally; sizes are
// multiplied by `sizeScale`, and with `fadeAtEnd` particles also fade over their last quarter.
void CollectBillboards(const ParticleSystem& system, const Mat4& toWorld, Vec3 eye, Vec3 forward,
                       float sizeScale, bool fadeAtEnd, std::vector<ParticleBillboard>& out);

// Replaces `out` with four vertices per billboard (corners -1,-1 / -1,1 / 1,1 / 1,-1).
void WriteParticleQuads(const std::vector<ParticleBillboard>& billboards, Vec3 right, Vec3 up,
                        std::vector<ParticleVertex>& out);

}  // namespace engine
