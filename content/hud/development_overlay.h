#pragma once
// The development overlay of a level: two small buttons in the top left corner that win or lose
// the level being played. Built only when the development settings say "Development".

#include "platform/scene.h"

namespace content {

inline constexpr const char* kDevelopmentWinButtonName = "DevWinButton";
inline constexpr const char* kDevelopmentLoseButtonName = "DevLoseButton";

void BuildDevelopmentOverlay(engine::Scene& scene);

}  // namespace content
