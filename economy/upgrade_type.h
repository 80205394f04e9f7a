#pragma once
// The four upgrades the player buys; the name of each is also its save id.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Morvane {

enum class UpgradeType : std::int32_t { Speed = 0, Income = 1, Quantity = 2, Merge = 3 };

// "Speed", "Income", "Quantity" or "Merge"; the number itself for any other value.
std::string NameOf(UpgradeType type);
std::optional<UpgradeType> UpgradeTypeFromName(std::string_view name);

}  // namespace Morvane
