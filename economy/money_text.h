#pragma once
// The plain "$" form of an amount of money, shared by the money counter and the upgrade prices
// so the same amount always reads the same.

#include <cstdint>
#include <string>

namespace Core::Money {

// Below 1000 (negative amounts included): "$" and the number ($999, $0). Otherwise "$", the
// thousands (the amount / 1000 as a float) with at most one decimal, rounded, and "K": $1K,
// $1.5K, $12K.
std::string PlainText(std::int32_t value);

}  // namespace Core::Money
