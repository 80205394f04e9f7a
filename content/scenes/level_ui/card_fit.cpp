/*
 * Gathers the room a card may fill, counting the ribbon's top edge: y 300 and height 120 give 360.
 */
#include "content/scenes/level_ui/card_fit.h"

namespace content::level_ui {

kit::CardRoom RoomFor(const ScreenLayout& layout, const kit::Place& ribbon) {
    return {layout.Number("cardClearTop"), layout.Number("cardClearBottom"),
            ribbon.position.y + ribbon.size.y / 2};
}

}  // namespace content::level_ui
