#include "platform/random.h"

#include "platform/engine.h"

namespace engine {

namespace {
std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
std::uint64_t Rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

RandomGenerator& Current() {
    static RandomGenerator fallback;
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->random() : fallback;
}
}  // namespace

void RandomGenerator::Seed(std::uint64_t seed) {
    _state[0] = SplitMix(seed);
    _state[1] = SplitMix(seed);
}

std::uint32_t RandomGenerator::NextU32() {
    // xoroshiro128+: small, fast and good in its upper bits, which are the ones used.
    std::uint64_t s0 = _state[0], s1 = _state[1];
    std::uint64_t result = s0 + s1;
    s1 ^= s0;
    _state[0] = Rotl(s0, 24) ^ s1 ^ (s1 << 16);
    _state[1] = Rotl(s1, 37);
    return static_cast<std::uint32_t>(result >> 32);
}

int RandomGenerator::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Multiply-shift maps 32 random bits onto the span without a modulo bias worth noting
    // for spans far below 2^32; reject the few biased draws for exactness.
    std::uint64_t threshold = (0x100000000ull - span) % span;
    for (;;) {
        std::uint64_t product = static_cast<std::uint64_t>(NextU32()) * span;
        if ((product & 0xFFFFFFFFull) >= threshold) {
            return static_cast<int>(static_cast<std::int64_t>(min) +
                                    static_cast<std::int64_t>(product >> 32));
        }
    }
}

float RandomGenerator::Value() {
    // 24 bits spread over [0, 1] so that both ends can be drawn.
    return static_cast<float>(NextU32() >> 8) / static_cast<float>(0xFFFFFF);
}

float RandomGenerator::Range(float min, float max) {
    return min + (max - min) * Value();
}

Vec2 RandomGenerator::InsideUnitCircle() {
    for (;;) {
        Vec2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.x * p.x + p.y * p.y <= 1.0f) {
            return p;
        }
    }
}

int Random::Range(int min, int max) {
    return Current().Range(min, max);
}
float Random::Range(float min, float max) {
    return Current().Range(min, max);
}
float Random::value() {
    return Current().Value();
}
Vec2 Random::insideUnitCircle() {
    return Current().InsideUnitCircle();
}
void Random::InitState(std::uint64_t seed) {
    Current().Seed(seed);
}

}  // namespace engine
