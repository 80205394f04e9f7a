// The development overlay: there in a Development build with the frame time and its buttons,
// switched off for good in a Release build.
#include <gtest/gtest.h>

#include <fstream>

#include "economy/coin_manager.h"
#include "foundation/game_management/application_mode.h"
#include "platform/ui/text.h"
#include "support/temp_folder.h"
#include "ui/dev/development_overlay.h"
#include "widget_fixture.h"

namespace {

using Core::UISystem::DevelopmentOverlay;
using engine::Vec2;

// Sets an overlay up with its four buttons, taps them, and checks the static win and lose events
// and the coins that follow. Development mode is asked for before the component is added, since an
// overlay added without it switches its object off. The last two tests look at that switching off,
// one in the fixture's game and one in an engine with its own Release settings. The positions here
// serve both to place the buttons and to tap them.
constexpr Vec2 kWin{140, 1800}, kLose{380, 1800}, kCoins{620, 1800}, kWipe{860, 1800};

class DevelopmentOverlayTest : public widget_test::WidgetFixture {
  protected:
    // The object stays off until the text and buttons are assigned. The buttons get no parent, so
    // their positions are canvas positions that Tap can use unchanged.
    DevelopmentOverlay* MakeOverlay() {
        Core::RequestDevelopmentMode(*game);
        engine::GameObject* object = MakeRect("Overlay", {540, 1800}, {1080, 200});
        object->SetActive(false);
        auto* overlay = object->AddComponent<DevelopmentOverlay>();
        overlay->frameTimeText = MakeRect("FrameTime", {0, 60}, {400, 60}, object->transform())
                                     ->AddComponent<engine::Text>();
        overlay->winButton = MakeButton("Win", kWin);
        overlay->loseButton = MakeButton("Lose", kLose);
        overlay->addCoinsButton = MakeButton("Coins", kCoins);
        overlay->wipeSavesButton = MakeButton("Wipe", kWipe);
        object->SetActive(true);
        return overlay;
    }
};

TEST_F(DevelopmentOverlayTest, ShowsTheFrameTimeAndAsksForWinAndLose) {
    DevelopmentOverlay* overlay = MakeOverlay();
    EXPECT_TRUE(overlay->gameObject()->activeSelf());
    Seconds(1);
    // The game is stepped an eighth of a second at a time, hence 125 ms.
    EXPECT_EQ(overlay->frameTimeText->text(), "125.0 ms");

    int wins = 0, losses = 0;
    // The events are static and the lambdas hold references to locals, so both must be removed, by
    // the same key, before the test returns.
    DevelopmentOverlay::WinRequested.AddListener([&] { ++wins; }, this);
    DevelopmentOverlay::LoseRequested.AddListener([&] { ++losses; }, this);
    Tap(kWin);
    Tap(kLose);
    Tap(kLose);
    DevelopmentOverlay::WinRequested.RemoveListener(this);
    DevelopmentOverlay::LoseRequested.RemoveListener(this);
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(losses, 2);
}

TEST_F(DevelopmentOverlayTest, AddsCoinsAndWipesTheSaves) {
    Core::VN_Coinsystem_CoinManager* coins = Core::VN_Coinsystem_CoinManager::Instance();
    int before = coins->TotalCoins();
    MakeOverlay();
    Tap(kCoins);
    EXPECT_EQ(coins->TotalCoins(), before + 1000);
    Tap(kWipe);
    // The coin manager is fetched again after the restart, as the earlier pointer belongs to the
    // run that ended. The added 1000 must be gone from what loads.
    Restart();
    EXPECT_EQ(Core::VN_Coinsystem_CoinManager::Instance()->TotalCoins(), before);
}

// The game's own settings are a player's: Release, unless the run asks for Development.
TEST_F(DevelopmentOverlayTest, IsOffInThePlayersGameUntilDevelopmentIsAskedFor) {
    engine::GameObject* object = game->CreateObject("Overlay");
    object->AddComponent<DevelopmentOverlay>();
    EXPECT_FALSE(object->activeSelf());
    Core::RequestDevelopmentMode(*game);
    engine::GameObject* asked = game->CreateObject("Overlay");
    asked->AddComponent<DevelopmentOverlay>();
    EXPECT_TRUE(asked->activeSelf());
}

TEST(DevelopmentOverlayRelease, IsOffInARelease) {
    test_support::TempFolder resources;
    // The unnamed stream closes at the end of this statement, so the settings are fully written
    // before the engine starts.
    std::ofstream(resources.path() / "DevelopmentSettings.json")
        << R"({"deleteSaveData": false, "applicationMode": "Release", "sceneTypeToNotLoadIfSameExists": []})";
    engine::EngineOptions options;
    options.dataDir = resources.path() / "data";
    options.resourceDir = resources.path();
    // Declared after the folder and so destroyed before it, while its files are still there.
    engine::Engine game(options);
    engine::GameObject* object = game.CreateObject("Overlay");
    object->AddComponent<DevelopmentOverlay>();
    EXPECT_FALSE(object->activeSelf());
}

}  // namespace
