#pragma once
// The screens of a level, each built under the level UI's canvas and switched by the UI manager
// by its screen code. Buttons carry stable object names (the simulation and the browser test
// click them by name): "TapToStartButton", "ClaimX2Button", "NoThanksButton", "RestartButton",
// "VipPlayButton_<type>", "VipSkipButton".

#include "content/scenes/level_ui/screen_layouts.h"
#include "content/ui_kit/ui_kit.h"
#include "levelflow/end_screens/end_level_screen_controller.h"
#include "levelflow/vip/vip_start_screen.h"
#include "ui/ui_screen.h"

namespace content::level_ui {

inline constexpr const char* kTapToStartButton = "TapToStartButton";
inline constexpr const char* kClaimX2Button = "ClaimX2Button";
inline constexpr const char* kNoThanksButton = "NoThanksButton";
// Under its holder "RateUs", which shows when the level asks for a rating.
inline constexpr const char* kRateUsButton = "RateUsButton";
inline constexpr const char* kRestartButton = "RestartButton";
inline constexpr const char* kVipPlayButtonPrefix = "VipPlayButton_";
inline constexpr const char* kVipSkipButton = "VipSkipButton";

// Tap anywhere to start, with the level's number and the guide's tapping hand.
Core::UISystem::VN_UISystem_UIScreen& BuildStartScreen(kit::UiKit& ui, engine::Transform& parent,
                                                       const ScreenLayout& layout);
// What shows while the level is played over today's HUD: the bar the level's goal fills, with
// "LEVEL n" on it.
Core::UISystem::VN_UISystem_UIScreen& BuildGamePlayScreen(kit::UiKit& ui, engine::Transform& parent,
                                                          const ScreenLayout& layout);
// The stars, the reward, 2X and no thanks; the coins that fly into its own counter, which
// covers the HUD's money (`parent` is the canvas: the screen keeps its own safe area).
BaseProject::UI::EndScreensManagement::VN_UI_EndLevelScreenController& BuildWinScreen(
    kit::UiKit& ui, engine::Transform& parent, const ScreenLayout& layout);
// The band of the win screen between its counter and its card where the unlock bar goes.
inline constexpr const char* kUnlockBarSlot = "UnlockBarSlot";
engine::Transform& UnlockBarSlot(
    BaseProject::UI::EndScreensManagement::VN_UI_EndLevelScreenController& win);
// The lost level and its restart button.
Core::UISystem::VN_UISystem_UIScreen& BuildFailScreen(kit::UiKit& ui, engine::Transform& parent,
                                                      const ScreenLayout& layout);
// One page per VIP type (the Frost page) with its play button, and the skip button.
BaseProject::VipLevels::VN_VipLevels_VipStartScreen& BuildVipStartScreen(
    kit::UiKit& ui, engine::Transform& parent, const ScreenLayout& layout);

// A full-screen shade in a colour of the style sheet that takes the taps behind a screen.
engine::Image& Shade(kit::UiKit& ui, engine::Transform& parent, std::string_view color);
// A flat text button ("No thanks", "SKIP"): its label, in a label look, is all that shows.
kit::KitButton TextButton(kit::UiKit& ui, engine::Transform& parent, std::string name,
                          std::string_view look, std::string text, const kit::Place& place);

}  // namespace content::level_ui
