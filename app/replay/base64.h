#pragma once
// Base64 (the standard alphabet, with padding) for bytes carried inside text files.

#include <optional>
#include <string>
#include <string_view>

namespace app {

std::string EncodeBase64(std::string_view bytes);
// Nothing when `text` is not base64.
std::optional<std::string> DecodeBase64(std::string_view text);

}  // namespace app
