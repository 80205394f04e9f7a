/*
 * Turns live particles into quads in two steps. Collecting works out place, size, colour and depth
 * at each particle's current age and appends, so several systems can share one list. Writing then
 * replaces its output with four vertices per entry in list order, so any sorting by depth has to
 * happen before it.
 */
#include "platform/render/particle_quads.h"

#include <cmath>

#include "platform/render/particle_sprites.h"
#include "platform/render/particle_system.h"

namespace engine {

namespace {

constexpr float kDegreesToRadians = 3.14159265f / 180.0f;

// Clamps first, so an over-bright channel cannot wrap, then rounds to nearest: 0.5 gives 128.
std::uint8_t Byte(float channel) {
    return static_cast<std::uint8_t>(Clamp01(channel) * 255.0f + 0.5f);
}

}  // namespace

void CollectBillboards(const ParticleSystem& system, const Mat4& toWorld, Vec3 eye, Vec3 forward,
                       float sizeScale, bool fadeAtEnd, std::vector<ParticleBillboard>& out) {
    const ParticleMainModule& main = system.main;
    bool local = main.simulationSpace == ParticleSimulationSpace::Local;
    float u0 = ParticleSpriteU0(main.sprite), u1 = ParticleSpriteU1(main.sprite);
    for (const Particle& p : system.particles()) {
        Vec3 at = local ? toWorld.MultiplyPoint3x4(p.position) : p.position;
        float life = p.LifeFraction();
        Color color = p.color;
        color.a *= Lerp(1.0f, main.endAlpha, life);
        if (fadeAtEnd) {
            // Stays at 1 until life 0.75, then falls in a line: life 0.875 gives 0.5. It
            // multiplies with the endAlpha fade above.
            color.a *= Clamp01((1 - life) * 4);
        }
        float size = p.size * sizeScale * Lerp(1.0f, main.endSize, life);
        out.push_back({at, size, color, Dot(at - eye, forward), p.rotation, u0, u1});
    }
}

void WriteParticleQuads(const std::vector<ParticleBillboard>& billboards, Vec3 right, Vec3 up,
                        std::vector<ParticleVertex>& out) {
    out.clear();
    const float corners[4][2] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    for (const ParticleBillboard& b : billboards) {
        float half = b.size * 0.5f;
        // Cosine and sine already carry the half size, so the unit corners need no further
        // scaling. At size 2 and 90 degrees the corner (1, 1) goes to (-1, 1), a turn from right
        // towards up.
        float c = std::cos(b.rotation * kDegreesToRadians) * half;
        float s = std::sin(b.rotation * kDegreesToRadians) * half;
        std::uint8_t color[4] = {Byte(b.color.r), Byte(b.color.g), Byte(b.color.b),
                                 Byte(b.color.a)};
        for (const auto& k : corners) {
            float x = k[0] * c - k[1] * s, y = k[0] * s + k[1] * c;
            Vec3 p = b.position + right * x + up * y;
            // Chosen from the unrotated corner, so the picture turns with its quad.
            float u = k[0] < 0 ? b.u0 : b.u1, v = k[1] < 0 ? 0.0f : 1.0f;
            out.push_back({{p.x, p.y, p.z}, {u, v}, {color[0], color[1], color[2], color[3]}});
        }
    }
}

}  // namespace engine
