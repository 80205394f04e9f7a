#include "platform/sdk/sdk_parameters.h"

namespace engine {

std::string SdkValueText(const SdkValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        return *text;
    }
    return std::to_string(std::get<std::int32_t>(value));
}

nlohmann::ordered_json SdkParametersJson(const SdkParameters& parameters) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    // Plain pairs, not structured bindings: clang 14 (the web build) cannot capture those.
    for (const auto& entry : parameters) {
        const std::string& key = entry.first;
        std::visit([&object, &key](const auto& v) { object[key] = v; }, entry.second);
    }
    return object;
}

}  // namespace engine
