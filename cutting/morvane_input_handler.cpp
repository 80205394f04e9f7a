#include "cutting/morvane_input_handler.h"

#include "cutting/morvane_game_manager.h"

namespace Morvane::Morvane::Input {

void MorvaneInputHandler::OnTap() {
    if (MorvaneGameManager* manager = gameManager.get()) {
        manager->SpeedUp();
    }
}

}  // namespace Morvane::Morvane::Input
