#pragma once
// How the start screen's words and the guide's tapping hand share a short screen (16:9 phones,
// tablets): the words drop towards the HUD's buttons as far as the layout lets them, then the
// hand rises, so the hand never taps on the words.

#include "content/scenes/level_ui/screen_layouts.h"

namespace content::level_ui {

struct StartFit {
    float textDrop = 0;  // how far "TAP TO START" and the hint move down
    float handRise = 0;  // how far the hand moves up
};

// For a screen `areaHeight` canvas units tall, from the start layout's places "TapToStart",
// "Hint" and "Hand" and its numbers "handReach" (how far the hand hangs below its fingertip),
// "handGap" (kept between the hand and the words) and "textLowest" (the lowest the hint's
// bottom may go).
StartFit FitStart(const ScreenLayout& layout, float areaHeight);

}  // namespace content::level_ui
