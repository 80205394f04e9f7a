#pragma once
// Builders of the day's pieces for a level's UI scene: the days bar (the day's dots between
// the day's number and the next's, "DAY n" over them) and the end-of-day screen with its
// bonus, its two buttons, its coin counter and the coins that fly into it.

#include "content/ui_kit/ui_kit.h"
#include "levelflow/days/days_bar.h"
#include "levelflow/days/end_day_screen.h"

namespace content::unlocks {

// Stable names, for the simulation and the browser test to press.
inline constexpr const char* kDayClaimButton = "DayClaimButton";
inline constexpr const char* kDayNoThanksButton = "DayNoThanksButton";

BaseProject::DaySystem::UI::VN_DaySystem_UI_DaysBar* BuildDaysBar(kit::UiKit& ui,
                                                                  engine::Transform& parent,
                                                                  const kit::Place& place);

// Built hidden over the whole canvas.
BaseProject::DaySystem::UI::VN_DaySystem_UI_EndDayScreen* BuildEndDayScreen(
    kit::UiKit& ui, engine::RectTransform& canvas);

}  // namespace content::unlocks
