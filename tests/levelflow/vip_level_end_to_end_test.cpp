// A due VIP level played through the whole game, headless, with taps only: it opens on the VIP
// offer (not on a tap-to-start screen that would do nothing), the play button starts it, the
// win screen's "no thanks" ends it, and the regular level that was due follows on its start
// screen, with the main progression where it was and the VIP level recorded as played.
#include <gtest/gtest.h>

#include "content/scenes.h"
#include "foundation/progression/progression_manager.h"
#include "foundation/saves/main_user_data_saver.h"
#include "foundation/saves/save_utility.h"
#include "foundation/scene_management/scene_loader.h"
#include "levelflow/states/game_state_manager.h"
#include "levelflow/vip/vip_level_data_provider.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/input/pointer_input.h"
#include "platform/ui/rect_transform.h"
#include "sdk/sdk_fixture.h"
#include "ui/ui_manager.h"

namespace {

using Core::UISystem::ScreenCode;
using Core::UISystem::VN_UISystem_UIManager;
using Morvane::GameProcessManagement::GameStateManager;

// Saved as the main progression before the game starts and expected unchanged at the end, since a
// VIP level must not use up the regular level that was due.
constexpr int kDueVipLevel = 3;  // the first of the funnel's VIP schedule

// Depth first, a parent before its children. An inactive object ends the search of its whole
// branch, so a match is something really showing. Objects already asked to be destroyed are
// skipped too, though they may still hang in the tree.
engine::GameObject* FindActive(engine::GameObject& in, const std::string& name) {
    if (!in.activeInHierarchy() || in.IsDestroyRequested()) {
        return nullptr;
    }
    if (in.name() == name) {
        return &in;
    }
    for (const auto& child : in.children()) {
        if (engine::GameObject* found = FindActive(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

// Searches the scenes in their listed order, since a level is spread over more than one; the first
// match wins.
engine::GameObject* FindActive(engine::Engine& game, const std::string& name) {
    for (engine::Scene* scene : game.scenes().AllScenes()) {
        for (engine::GameObject* root : scene->GetRootGameObjects()) {
            if (engine::GameObject* found = FindActive(*root, name)) {
                return found;
            }
        }
    }
    return nullptr;
}

class VipLevelEndToEnd : public sdk_test::SdkFixture {
  protected:
    // The progression has to be on disk before the restart, because the restarted game reads it
    // from there. The level is therefore chosen as it would be for a returning player, not set in
    // memory.
    VipLevelEndToEnd() {
        auto* progression = Core::VN_ProgressionSystem_ProgressionManager::Instance();
        progression->SetMainProgression(kDueVipLevel);
        progression->SaveMainProgression();
        Core::VN_SavingSystem_SaveUtility::FlushWrites();
        Restart();
        // Set before the scenes load, so that their layout, and the positions Tap works out from
        // it, belong to this screen size.
        game->screen().width = 1080;
        game->screen().height = 1920;
        content::RegisterScenes(game->scenes());
        game->scenes().LoadScene(content::kFirstScene);
        UntilLoaded("VipCore");
    }
    engine::Engine& Game() { return *game; }
    void Frames(int n) { Game().RunFrames(n, 1.0f / 60); }
    void Seconds(float s) { Frames(static_cast<int>(s * 60)); }
    ScreenCode Screen() { return VN_UISystem_UIManager::Instance()->CurrentScreen(); }
    // Names the current state by its game object, or gives an empty string when there is none, so
    // a comparison fails plainly instead of crashing.
    std::string State() {
        auto* state = GameStateManager::Instance()->CurrentBehaviour();
        return state ? state->gameObject()->name() : "";
    }
    void Tap(const std::string& name) {
        engine::GameObject* object = FindActive(Game(), name);
        // A failed ASSERT leaves this helper but not the test that called it, so the checks after
        // a missed tap still run.
        ASSERT_NE(object, nullptr) << name;
        // Corners 0 and 2 are opposite each other, so their average is the centre whatever the
        // pivot.
        auto corners = static_cast<engine::RectTransform*>(object->transform())->GetWorldCorners();
        engine::Vec2 at{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
        float now = Game().clock().unscaledTime;
        // The press falls inside the next frame and the release inside the one after, so the
        // button sees them in separate frames. Both are at the same point, which keeps it a tap
        // and not a drag.
        Game().Subsystem<engine::PointerInput>().PlayScript(
            {{now + 0.25f / 60, now + 1.5f / 60, at, at}});
        Seconds(0.1f);
    }
    // Until a level's scenes are up (the loading screen, the fader and the loads take frames).
    void UntilLoaded(const std::string& core) {
        using Loader = Core::VN_SceneManagement_SceneLoader;
        // Gives up after 900 frames, 15 seconds of game time, without failing by itself; the
        // caller's next checks then report the wrong screen or state.
        for (int frame = 0; frame < 900; ++frame) {
            Frames(1);
            // The null checks come before each Instance() call, and a queued core counts as not
            // loaded, since another change would follow at once.
            if (!Loader::IsNull() && !Loader::Instance()->IsLoading() &&
                !Loader::Instance()->queuedCore() && Loader::Instance()->CoreName() == core &&
                !GameStateManager::IsNull() && GameStateManager::Instance()->CurrentBehaviour()) {
                break;
            }
        }
        Seconds(0.5f);
    }
};

TEST_F(VipLevelEndToEnd, OpensOnTheOfferPlaysAndHandsOnToTheRegularLevel) {
    ASSERT_TRUE(BaseProject::VipLevels::VN_VipLevels_VipLevelDataProvider::IsVipLevelPlaying());
    EXPECT_EQ(Screen(), ScreenCode::VipStartScreen);
    EXPECT_EQ(State(), "VipLevelGameStartState");
    EXPECT_EQ(FindActive(Game(), "TapToStartButton"), nullptr);

    Tap("VipPlayButton_Frost");
    EXPECT_EQ(State(), "VipLevelPlayingState");
    EXPECT_EQ(Screen(), ScreenCode::GamePlay);

    // The win is set directly, as the cutting itself is not what this test plays.
    GameStateManager::Instance()->SetWinState();
    Seconds(0.5f);
    EXPECT_EQ(Screen(), ScreenCode::LevelEndWin);
    Tap("NoThanksButton");
    Seconds(2);
    // Waiting for the core by name matters here: the VIP level is still a loaded, settled core
    // until the change begins.
    UntilLoaded("Core1");

    EXPECT_FALSE(BaseProject::VipLevels::VN_VipLevels_VipLevelDataProvider::IsVipLevelPlaying());
    EXPECT_EQ(Screen(), ScreenCode::Start);
    EXPECT_EQ(State(), "GameStartState");
    EXPECT_NE(FindActive(Game(), "TapToStartButton"), nullptr);
    EXPECT_EQ(Core::VN_ProgressionSystem_ProgressionManager::Instance()->MainProgression(),
              kDueVipLevel);
    // The VIP core keeps a counter of its own, which goes from 0 to 1 while the main one stays at
    // 3.
    EXPECT_EQ(Core::VN_ProgressionSystem_ProgressionManager::GetProgressionForCore("VipCore", 0),
              1);
    EXPECT_TRUE(BaseProject::VipLevels::VN_VipLevels_VipLevelDataProvider::Instance()
                    ->PlayedVipLevelsData()
                    .HasLevelPlayed(kDueVipLevel));
}

}  // namespace
