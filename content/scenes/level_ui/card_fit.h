#pragma once
// The room a level screen's card has, from its layout: the kit's card fit does the placing.

#include "content/scenes/level_ui/screen_layouts.h"
#include "content/ui_kit/card_fit.h"

namespace content::level_ui {

// A screen's room from its layout's numbers "cardClearTop" and "cardClearBottom", its ribbon
// standing over the card's top.
kit::CardRoom RoomFor(const ScreenLayout& layout, const kit::Place& ribbon);

}  // namespace content::level_ui
