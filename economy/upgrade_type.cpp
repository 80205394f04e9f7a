/*
 * Turns upgrade types into names and back through one table indexed by the enum's value, so the
 * names must stay in the enumerators' order.
 */
#include "economy/upgrade_type.h"

#include <array>

namespace Morvane {

namespace {
constexpr std::array<std::string_view, 4> kNames = {"Speed", "Income", "Quantity", "Merge"};
}

std::string NameOf(UpgradeType type) {
    auto index = static_cast<std::int32_t>(type);
    // The index is signed, so a negative value fails the first test instead of wrapping to a huge
    // size; a value of 7 comes back as "7".
    if (index >= 0 && index < static_cast<std::int32_t>(kNames.size())) {
        return std::string(kNames[static_cast<std::size_t>(index)]);
    }
    return std::to_string(index);
}

std::optional<UpgradeType> UpgradeTypeFromName(std::string_view name) {
    // The match is exact, case included: "speed" finds nothing, and neither does a number written
    // by NameOf.
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) {
            return static_cast<UpgradeType>(i);
        }
    }
    return std::nullopt;
}

}  // namespace Morvane
