#include "cutting/morvane_input_handler.h"

#include "cutting/morvane_game_manager.h"

namespace Morvane::Morvane::Input {

void MorvaneInputHandler::OnTap() {
    // The game manager is looked up, not handed over: the two may come from different scenes.
    if (!gameManager && !MorvaneGameManager::IsNull()) {
        gameManager = MorvaneGameManager::Instance();
    }
    if (MorvaneGameManager* manager = gameManager.get()) {
        manager->SpeedUp();
    }
}

}  // namespace Morvane::Morvane::Input
