/*
 * Writes the level number into the text component on the same object, if there is one.
 */
#include "ui/widgets/level_number_text.h"

#include <string>

#include "foundation/progression/progression_manager.h"
#include "platform/game_object.h"
#include "platform/ui/text.h"

namespace Core::UISystem {

void LevelNumberText::OnEnable() {
    auto* text = gameObject()->GetComponent<engine::TextGraphic>();
    if (!text) {
        return;
    }
    // The progression counts from 0, so 0 reads "LEVEL 1".
    int level = VN_ProgressionSystem_ProgressionManager::Instance()->MainProgression() + 1;
    text->set_text("LEVEL " + std::to_string(level));
}

}  // namespace Core::UISystem
