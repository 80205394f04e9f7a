#pragma once
// A seedable uniform generator, identical on every platform (no standard distributions,
// whose results differ between standard libraries).

#include <cstdint>

#include "platform/math.h"

namespace engine {

class RandomGenerator {
  public:
    explicit RandomGenerator(std::uint64_t seed = 0x9E3779B97F4A7C15ull) { Seed(seed); }
    void Seed(std::uint64_t seed);

    std::uint32_t NextU32();
    // Integer in [min, max); returns min when the range is empty.
    int Range(int min, int max);
    // Float in [min, max], both bounds included.
    float Range(float min, float max);
    // Float in [0, 1], both bounds included.
    float Value();
    // Uniform point inside the unit circle.
    Vec2 InsideUnitCircle();

  private:
    std::uint64_t _state[2];
};

// The running engine's generator, for game code.
class Random {
  public:
    static int Range(int min, int max);
    static float Range(float min, float max);
    static float value();
    static Vec2 insideUnitCircle();
    static void InitState(std::uint64_t seed);
};

}  // namespace engine
