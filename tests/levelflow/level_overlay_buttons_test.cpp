// The development overlay's win and lose buttons reach the level's host, as any authored
// control does; a player's game (Release, the authored mode) has no overlay.
#include <gtest/gtest.h>

#include "foundation/game_management/application_mode.h"
#include "levelflow/states/end_states.h"
#include "levelflow/states/game_state_manager.h"
#include "levelflow/states/start_states.h"
#include "loaded_game_fixture.h"
#include "ui/dev/development_overlay.h"
#include "ui/widgets/level_tap_to_start_button.h"

namespace {

using namespace Morvane::GameProcessManagement;

class LevelOverlayButtonsTest : public levelflow_test::LoadedGameFixture {};

TEST_F(LevelOverlayButtonsTest, APlayersGameHasNoOverlay) {
    Open();
    EXPECT_EQ(game->FindObjectOfType<Core::UISystem::DevelopmentOverlay>(), nullptr);
    EXPECT_NE(game->FindObjectOfType<Core::UISystem::DevelopmentOverlay>(true), nullptr)
        << "built, and switched off";
}

TEST_F(LevelOverlayButtonsTest, LosesOrWinsOnlyTheLevelBeingPlayed) {
    Core::RequestDevelopmentMode(*game);
    Open();
    auto* overlay = game->FindObjectOfType<Core::UISystem::DevelopmentOverlay>();
    ASSERT_NE(overlay, nullptr);
    engine::Button* lose = overlay->loseButton.get();
    engine::Button* win = overlay->winButton.get();
    ASSERT_TRUE(lose && win);
    lose->onClick.Invoke();  // on the start screen: refused
    EXPECT_NE(dynamic_cast<GameStartState*>(GameStateManager::Instance()->CurrentBehaviour()),
              nullptr);
    BaseProject::UI::VN_UIComponenets_LevelTapToStartButton::Pressed.Invoke();
    lose->onClick.Invoke();
    EXPECT_NE(dynamic_cast<GameLoseState*>(GameStateManager::Instance()->CurrentBehaviour()),
              nullptr);
    win->onClick.Invoke();  // lost is lost
    EXPECT_EQ(dynamic_cast<GameWinState*>(GameStateManager::Instance()->CurrentBehaviour()),
              nullptr);
}

}  // namespace
