#pragma once
// The publisher's privacy-policy and terms-of-use pages, set when the game is built
// (MORVANE_PRIVACY_POLICY_URL and MORVANE_TERMS_OF_USE_URL in CMake).

#include <string_view>

namespace BaseProject::SDK {

inline constexpr std::string_view kPrivacyPolicyUrl = MORVANE_PRIVACY_POLICY_URL;
inline constexpr std::string_view kTermsOfUseUrl = MORVANE_TERMS_OF_USE_URL;

}  // namespace BaseProject::SDK
