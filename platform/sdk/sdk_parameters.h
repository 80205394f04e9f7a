#pragma once
// The parameter maps the analytics services take: string keys in the order they were added,
// each value a text or a signed 32-bit integer.

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

using SdkValue = std::variant<std::string, std::int32_t>;
using SdkParameters = std::vector<std::pair<std::string, SdkValue>>;

// The value as text: the string itself, or the integer in decimal.
std::string SdkValueText(const SdkValue& value);
// A JSON object with the entries in insertion order.
nlohmann::ordered_json SdkParametersJson(const SdkParameters& parameters);

}  // namespace engine
