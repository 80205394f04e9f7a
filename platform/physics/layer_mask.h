#pragma once
// A set of object layers (bit n = layer n) that picks which colliders a query may return.
#include <cstdint>

namespace engine {

struct LayerMask {
    std::uint32_t value = 0xFFFFFFFFu;

    constexpr LayerMask() = default;
    constexpr explicit LayerMask(std::uint32_t bits) : value(bits) {}
    static constexpr LayerMask Everything() { return LayerMask(0xFFFFFFFFu); }
    static constexpr LayerMask Nothing() { return LayerMask(0u); }
    // The mask of one layer; layers outside 0..31 give an empty mask.
    static constexpr LayerMask Only(int layer) {
        return layer >= 0 && layer < 32 ? LayerMask(1u << layer) : Nothing();
    }

    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < 32 && (value & (1u << layer)) != 0;
    }
    constexpr LayerMask operator|(LayerMask other) const { return LayerMask(value | other.value); }
    constexpr bool operator==(const LayerMask&) const = default;
};

}  // namespace engine
