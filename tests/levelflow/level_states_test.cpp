// The level's state machine: what each switch shows, pays and reports, and what it refuses.
#include <gtest/gtest.h>

#include "economy/coin_manager.h"
#include "foundation/saves/records/played_vip_levels_data.h"
#include "foundation/saves/user_data_controller.h"
#include "level_states_fixture.h"
#include "levelflow/end_screens/end_level_screen_controller.h"
#include "levelflow/states/end_states.h"
#include "levelflow/states/playing_states.h"
#include "levelflow/states/start_states.h"
#include "levelflow/vip/vip_level_data.h"
#include "levelflow/vip/vip_start_screen.h"
#include "platform/log.h"
#include "sdk/analytics/analytics_data_saver.h"
#include "ui/guides/guide_with_type_ui.h"
#include "ui/widgets/level_tap_to_start_button.h"

namespace {

using namespace Morvane::GameProcessManagement;
using BaseProject::SDK::VN_Analytics_AnalyticsDataSaver;
using BaseProject::UI::VN_UIComponenets_LevelTapToStartButton;
using BaseProject::VipLevels::VipLevelType;
using BaseProject::VipLevels::VN_VipLevels_PlayedVipLevelsData;
using BaseProject::VipLevels::VN_VipLevels_VipStartScreen;
using Core::VN_Coinsystem_CoinManager;
using levelflow_test::ScreenCode;

// True only when both the dynamic type and the object's name fit. The cast alone would also accept
// a class derived from T, so the name tells a base state from its VIP variant. A null state fails
// the cast, and the && then keeps its name from being read.
template <class T>
bool Is(const Core::StateSystem::VN_StateSystem_BehaviourProcess* state) {
    return dynamic_cast<const T*>(state) != nullptr && state->gameObject()->name() == T::kStateName;
}

class LevelStatesTest : public levelflow_test::LevelStatesFixture {
  protected:
    // Fires the static event itself, so no button has to exist in the level scene. Whoever is
    // subscribed at that moment gets the tap, and with no subscriber nothing happens.
    static void TapToStart() { VN_UIComponenets_LevelTapToStartButton::Pressed.Invoke(); }
    static std::vector<int> SavedPlayedVipLevels() {
        return Core::VN_DataControl_UserDataController::ReadData<VN_VipLevels_PlayedVipLevelsData>(
                   "")
            .playedVipLevels;
    }
};

TEST_F(LevelStatesTest, ARegularLevelStartsOnTheStartScreenAndPlaysAfterTheTap) {
    Host* host = LoadLevel(false);
    ASSERT_NE(host, nullptr);
    EXPECT_TRUE(Is<GameStartState>(host->CurrentBehaviour()));
    EXPECT_EQ(LastScreen(), ScreenCode::Start);
    // Subscribed once, by the switch.
    EXPECT_EQ(VN_UIComponenets_LevelTapToStartButton::Pressed.count(), 1u);
    // Showing the start screen reports nothing; the mission begins with the tap.
    EXPECT_EQ(WireCount("missionStarted"), 0);

    TapToStart();
    EXPECT_TRUE(Is<GamePlayingState>(host->CurrentBehaviour()));
    EXPECT_EQ(LastScreen(), ScreenCode::GamePlay);
    // Leaving the start state took its listener off the static event, which is why the second tap
    // below cannot start a second mission.
    EXPECT_TRUE(VN_UIComponenets_LevelTapToStartButton::Pressed.empty());
    EXPECT_EQ(WireCount("missionStarted"), 1);
    EXPECT_EQ(VN_Analytics_AnalyticsDataSaver::AnalyticsData().regularMission.missionID, 1);
    // A second tap reaches nobody.
    TapToStart();
    EXPECT_EQ(WireCount("missionStarted"), 1);
}

TEST_F(LevelStatesTest, AVipLevelIgnoresTheTapAndPlaysOnceAccepted) {
    // Set before the level loads, because the start state announces its page while loading. The
    // same 3 is expected in the played list further down.
    Progression().SetMainProgression(3);
    std::vector<VipLevelType> pages;
    // Has to listen before LoadLevel, or the announcement would be missed. The address of `pages`
    // is the key for removing the listener at the end; the event is static and would otherwise
    // keep a reference to a dead local.
    VN_VipLevels_VipStartScreen::SetWinScreenType.AddListener(
        [&pages](VipLevelType type) { pages.push_back(type); }, &pages);
    Host* host = LoadLevel(true);
    EXPECT_TRUE(Is<VipLevelGameStartState>(host->CurrentBehaviour()));
    EXPECT_EQ(LastScreen(), ScreenCode::VipStartScreen);
    EXPECT_EQ(pages, std::vector<VipLevelType>{VipLevelType::Frost});
    EXPECT_EQ(VN_Analytics_AnalyticsDataSaver::VipOptionalLevelName, "Frost");

    TapToStart();
    EXPECT_TRUE(Is<VipLevelGameStartState>(host->CurrentBehaviour()));
    // Counts cannot be negative, so a sum of 0 means neither event was sent.
    EXPECT_EQ(WireCount("missionStarted") + WireCount("custom"), 0);

    VN_VipLevels_VipStartScreen::VipLevelAccepted.Invoke();
    EXPECT_TRUE(Is<VipLevelPlayingState>(host->CurrentBehaviour()));
    EXPECT_EQ(LastScreen(), ScreenCode::GamePlay);
    EXPECT_EQ(SavedPlayedVipLevels(), std::vector<int>{3});
    // The main progression stays at 3 while VipCore's own count has gone from 0 to 1.
    EXPECT_EQ(Progression().MainProgression(), 3);
    EXPECT_EQ(Core::VN_ProgressionSystem_ProgressionManager::GetProgressionForCore("VipCore", 0),
              1);
    EXPECT_EQ(VN_Analytics_AnalyticsDataSaver::AnalyticsData().vipMission.missionID, 1);
    EXPECT_EQ(VN_Analytics_AnalyticsDataSaver::AnalyticsData().regularMission.missionID, 0);
    EXPECT_TRUE(VN_VipLevels_VipStartScreen::VipLevelAccepted.empty());
    VN_VipLevels_VipStartScreen::SetWinScreenType.RemoveListener(&pages);
}

TEST_F(LevelStatesTest, ARegularWinPaysOnceUnsavedWithThreeStarsAndOneProgressionStep) {
    Host* host = LoadLevel(false);
    TapToStart();
    auto* coins = VN_Coinsystem_CoinManager::Instance();
    const int banked = coins->TotalCoins();
    // Starts from a value other than 3, so the 3 read below must have been written by the win.
    BaseProject::UI::EndScreensManagement::VN_UI_EndLevelScreenController::NumberOfStars = 1;

    host->SetWinState();
    // A second press of the win control, and a lose after the win, change nothing.
    host->SetWinState();
    host->SetLoseState();

    EXPECT_TRUE(Is<GameWinState>(host->CurrentBehaviour()));
    // Exactly one payment: had the repeated win call paid too, the cache would hold twice
    // kWinCoins. The unchanged total shows the coins are still waiting to be banked.
    EXPECT_EQ(coins->coinsInCache, GameWinState::kWinCoins);
    EXPECT_EQ(coins->TotalCoins(), banked);
    EXPECT_EQ(BaseProject::UI::EndScreensManagement::VN_UI_EndLevelScreenController::NumberOfStars,
              3);
    EXPECT_EQ(LastScreen(), ScreenCode::LevelEndWin);
    EXPECT_EQ(Progression().MainProgression(), 1);
    EXPECT_EQ(Core::VN_ProgressionSystem_ProgressionManager::GetProgressionForCore("Core1", 0), 1);
    EXPECT_EQ(WireCount("levelUp"), 1);
    // Leaving the playing state ended the mission once.
    EXPECT_EQ(WireCount("missionComplete"), 1);
}

TEST_F(LevelStatesTest, WinAndLoseAreRefusedOutsideAPlayingState) {
    for (bool vip : {false, true}) {
        Host* host = LoadLevel(vip);
        host->SetWinState();
        host->SetLoseState();
        // A plain cast instead of Is, since the VIP start state is a GameStartState too but its
        // object has another name. One check thus serves both passes.
        EXPECT_NE(dynamic_cast<GameStartState*>(host->CurrentBehaviour()), nullptr) << vip;
        EXPECT_EQ(Progression().MainProgression(), 0);
        UnloadLevel();
    }
    EXPECT_EQ(VN_Coinsystem_CoinManager::Instance()->coinsInCache, 0);
}

TEST_F(LevelStatesTest, AVipWinOnlyShowsTheWinScreenAndAnyLoseShowsTheFailScreen) {
    Host* host = LoadLevel(true);
    // A win is refused outside a playing state, so the offer has to be accepted first.
    VN_VipLevels_VipStartScreen::VipLevelAccepted.Invoke();
    host->SetWinState();
    EXPECT_TRUE(Is<VipLevelWinState>(host->CurrentBehaviour()));
    EXPECT_EQ(LastScreen(), ScreenCode::LevelEndWin);
    EXPECT_EQ(VN_Coinsystem_CoinManager::Instance()->coinsInCache, 0);
    EXPECT_EQ(Progression().MainProgression(), 0);
    EXPECT_EQ(WireCount("levelUp"), 0);
    UnloadLevel();

    for (bool vip : {false, true}) {
        host = LoadLevel(vip);
        if (vip) {
            VN_VipLevels_VipStartScreen::VipLevelAccepted.Invoke();
        } else {
            TapToStart();
        }
        host->SetLoseState();
        EXPECT_EQ(LastScreen(), ScreenCode::LevelEndFail) << vip;
        // Comparing with `vip` checks both directions: in the VIP pass this must be true and the
        // next line's state absent, in the regular pass the reverse.
        EXPECT_EQ(vip, Is<VipLoseState>(host->CurrentBehaviour()));
        EXPECT_EQ(!vip, Is<GameLoseState>(host->CurrentBehaviour()));
        UnloadLevel();
    }
}

TEST_F(LevelStatesTest, ReloadingWhilePlayingEndsTheLevelOnceAndTheNewLevelStartsOver) {
    LoadLevel(false);
    TapToStart();
    UnloadLevel();
    // Neither win nor lose was called, so this one event comes from the unload taking down the
    // playing state.
    EXPECT_EQ(WireCount("missionComplete"), 1);
    EXPECT_TRUE(VN_Analytics_AnalyticsDataSaver::AnalyticsData().regularMission.isMissionEnded);
    EXPECT_FALSE(Core::Guides::VN_Guide_GuideWithTypeUI::CanShowGuide);
    // Unloading made no bare guide.
    EXPECT_TRUE(Core::Guides::VN_Guide_GuideWithTypeUI::IsNull());

    Host* host = LoadLevel(false);
    EXPECT_TRUE(Is<GameStartState>(host->CurrentBehaviour()));
    // The flag is static and was left false by the unload, so the new level's start has to raise
    // it again.
    EXPECT_TRUE(Core::Guides::VN_Guide_GuideWithTypeUI::CanShowGuide);
    // Still the first level's event: the count runs over the whole test, and loading the second
    // level adds none.
    EXPECT_EQ(WireCount("missionComplete"), 1);
}

TEST_F(LevelStatesTest, QuittingWhilePlayingSendsNoEndOfLevel) {
    LoadLevel(false);
    TapToStart();
    // Must come before the unload. The same unload without the quitting notice sends one
    // missionComplete, as the reload test shows.
    game->NotifyQuitting();
    UnloadLevel();
    EXPECT_EQ(WireCount("missionComplete"), 0);
    EXPECT_FALSE(VN_Analytics_AnalyticsDataSaver::AnalyticsData().regularMission.isMissionEnded);
}

TEST_F(LevelStatesTest, AStateDestroyedFromOutsideIsLetGo) {
    Host* host = LoadLevel(false);
    TapToStart();
    // Destroys the state's object behind the host's back, without any switch.
    game->Destroy(host->CurrentBehaviour()->gameObject());
    game->RunFrames(1);
    // The host must report null here, not a pointer to the destroyed state.
    EXPECT_EQ(host->CurrentBehaviour(), nullptr);
    // Nothing is called on the freed state: not by a refused win, a new switch or the unload.
    host->SetWinState();
    // A switch works with no live state to leave.
    host->SetStartState();
    EXPECT_TRUE(Is<GameStartState>(host->CurrentBehaviour()));
    game->NotifyQuitting();  // the freed state's quitting listener is gone too
    UnloadLevel();
    // The tap had started a mission, yet neither the outside destruction nor the later unload
    // reports its end.
    EXPECT_EQ(WireCount("missionComplete"), 0);
}

TEST_F(LevelStatesTest, ADelayedSwitchEndsTheLiveStateAtOnceAndMakesTheNextLater) {
    Host* host = LoadLevel(false);
    // Returns null because the next state does not exist yet, while the start state is already
    // gone.
    EXPECT_EQ(host->SetBehaviour<GamePlayingState>(0.5f), nullptr);
    EXPECT_EQ(host->CurrentBehaviour(), nullptr);
    // The delay must end after frame 20 and by about frame 40, which fits frame steps between
    // 0.0125 and 0.025 seconds. At 1/60 of a second, 0.5 seconds is 30 frames.
    game->RunFrames(20);
    EXPECT_EQ(host->CurrentBehaviour(), nullptr);
    game->RunFrames(20);
    EXPECT_TRUE(Is<GamePlayingState>(host->CurrentBehaviour()));
    // A state made late still hangs under the host.
    EXPECT_EQ(host->CurrentBehaviour()->gameObject()->parent(), host->gameObject());
}

}  // namespace
