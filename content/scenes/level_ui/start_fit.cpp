/*
 * Works out how much of an overlap the words give way to and how much the hand does.
 */
#include "content/scenes/level_ui/start_fit.h"

#include <algorithm>

namespace content::level_ui {

StartFit FitStart(const ScreenLayout& layout, float areaHeight) {
    const kit::Place words = layout.Place("TapToStart"), hint = layout.Place("Hint");
    const kit::Place hand = layout.Place("Hand");
    // The words stand from the bottom, the hand from the middle.
    const float wordsTop = words.position.y + words.size.y / 2;
    const float handBottom = areaHeight / 2 + hand.position.y - layout.Number("handReach");
    // With words up to 350, a gap of 40 and the hand's bottom at 350, 40 is missing; if room is
    // 30, the words drop 30 and the hand rises 10.
    const float missing = wordsTop + layout.Number("handGap") - handBottom;
    StartFit fit;
    if (missing <= 0) {
        return fit;
    }
    const float room = hint.position.y - hint.size.y / 2 - layout.Number("textLowest");
    fit.textDrop = std::clamp(missing, 0.f, std::max(room, 0.f));
    fit.handRise = missing - fit.textDrop;
    return fit;
}

}  // namespace content::level_ui
