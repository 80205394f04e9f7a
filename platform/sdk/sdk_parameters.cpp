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
    for (const auto& [key, value] : parameters) {
        std::visit([&object, &key](const auto& v) { object[key] = v; }, value);
    }
    return object;
}

}  // namespace engine
