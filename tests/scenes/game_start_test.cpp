// The whole game from its loader scene: the loading screen, then the game's core; and the
// game core loaded again and again, as level ends will, without anything piling up or lost.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/scenes.h"
#include "cutting/camera/camera_manager.h"
#include "cutting/knife/knife_controller.h"
#include "cutting/morvane_game_manager.h"
#include "cutting/soap/mv_pieces_price_data.h"
#include "economy/coin_manager.h"
#include "economy/decimal_money_controller.h"
#include "economy/morvane_data.h"
#include "economy/not_enough_text_controller.h"
#include "economy/upgrade_button.h"
#include "feedback/audio_manager.h"
#include "feedback/vibration.h"
#include "foundation/data_control/game_data_controller.h"
#include "foundation/events/coin_events.h"
#include "foundation/events/level_events.h"
#include "foundation/events/mediator.h"
#include "foundation/game_management/game_manager.h"
#include "foundation/progression/progression_manager.h"
#include "foundation/saves/save_utility.h"
#include "foundation/saves/user_data_controller.h"
#include "foundation/scene_management/loader_data_preparer.h"
#include "foundation/scene_management/scene_loader.h"
#include "input/input_manager.h"
#include "levelflow/days/days_data_manager.h"
#include "levelflow/states/game_state_manager.h"
#include "levelflow/states/start_states.h"
#include "levelflow/vip/vip_level_data_provider.h"
#include "platform/log.h"
#include "platform/tween/sequence.h"
#include "sdk/abtest/ab_test_control.h"
#include "sdk/abtest/level_funnel_manager.h"
#include "sdk/ads/ads_manager.h"
#include "sdk/analytics/analytics_manager.h"
#include "sdk/notifications/notifications_manager.h"
#include "support/game_fixture.h"
#include "ui/fader.h"
#include "ui/ui_button.h"

namespace {

using Core::VN_SceneManagement_SceneLoader;
using Morvane::UpgradeType;

// Steps the game in frames of a sixtieth of a second and waits for the scene loader by asking its
// state after each one. Settle is that wait, and every test goes through it before looking at
// scenes or managers. Snapshots of scenes, listeners and upgrade counts are then compared as whole
// lists. Progress that a test needs is saved and flushed first, then picked up by a restarted
// game, as it would be for a returning player.
constexpr float kFrame = 1.0f / 60.0f;
// Listeners and UpgradeCounts both walk this list, so equal positions in two snapshots stand for
// the same upgrade.
constexpr UpgradeType kUpgrades[] = {UpgradeType::Speed, UpgradeType::Income, UpgradeType::Quantity,
                                     UpgradeType::Merge};

// Adds up the coins announced by the collect event for as long as it lives. It is a listener
// itself, so it must exist before the first Listeners snapshot and outlast the last one, or the
// counts would differ by one.
struct Payments {
    Payments() { Core::Events::VN_Events_Coin_CoinCollectEvent::Subscribe(this, &Payments::On); }
    // The subscription holds this object's address and must be gone before the object is.
    ~Payments() { Core::Events::VN_Events_Coin_CoinCollectEvent::Unsubscribe(this, &Payments::On); }
    void On(engine::Vec3, int coins) { paid += coins; }
    std::int64_t paid = 0;
};

class GameStartTest : public test_support::GameFixture {
  protected:
    // Dereferences the instance without a check; call it only once the loader scene is awake, or
    // after IsNull has been ruled out.
    VN_SceneManagement_SceneLoader& Loader() { return *VN_SceneManagement_SceneLoader::Instance(); }

    // The loader scene's first frame is yet to come: its managers are awake, the game not
    // chosen yet.
    void OpenLoader() {
        // The registration belongs to the current game's scene manager, so it has to come before
        // the load by name and be repeated after a Restart.
        content::RegisterScenes(game->scenes());
        game->scenes().LoadScene(content::kFirstScene);
        game->Step(kFrame);
    }
    void Open() {
        OpenLoader();
        // Settle returns 600 when it gives up, so a smaller number means that the loader came to
        // rest. The limit is ten seconds of game time.
        ASSERT_LT(Settle(), 600);
    }
    // Frames until the loader is idle with nothing queued.
    int Settle() {
        int frames = 0;
        // IsNull has to be asked first, as the other tests dereference the loader. An empty core
        // name means nothing has been chosen yet. The loading screen counts as busy even when
        // fully loaded, because the game's core is still to follow; without that test the wait
        // could end one set too early.
        auto busy = [this] {
            return VN_SceneManagement_SceneLoader::IsNull() || Loader().CoreName().empty() ||
                   Loader().IsLoading() || Loader().queuedCore() ||
                   Loader().CoreName() == VN_SceneManagement_SceneLoader::LoadingScreenCore;
        };
        while (busy() && frames < 600) {
            game->Step(kFrame);
            ++frames;
        }
        return frames;
    }
    std::vector<std::string> LoadedScenes() {
        std::vector<std::string> names;
        for (int i = 0; i < game->scenes().sceneCount(); ++i) {
            names.push_back(game->scenes().GetSceneAt(i)->name());
        }
        // Sorted here and in Expected, so that the comparison does not depend on the order in
        // which scenes finished loading.
        std::sort(names.begin(), names.end());
        return names;
    }
    std::vector<std::string> Expected() {
        // The loader scene is not part of a bundle and stays loaded beside each set, so it is
        // added by hand.
        std::vector<std::string> names{content::kFirstScene};
        for (const auto& item : Loader().ActiveSceneBundle().sceneItems) {
            names.push_back(item.sceneSerializationData.Name());
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    template <class T>
    int Count() {
        return static_cast<int>(game->FindObjectsOfType<T>(true).size());
    }
    // Gives eight numbers in a fixed order: the mediator's total, three events that belong to
    // classes, then one per upgrade. The position that differs tells which list grew. Class-level
    // events outlive the objects listening to them, so an object destroyed without unsubscribing
    // shows up here.
    std::vector<std::size_t> Listeners() {
        std::vector<std::size_t> counts{
            Core::VN_EventSystem_Mediator::Instance()->TotalSubscriberCount(),
            Morvane::UpgradeButton::PurchaseAttempted.count(),
            Core::UISystem::VN_UIComponents_UIButton::ButtonClicked.count(),
            NotEnoughTextController::NotEnoughAction.count()};
        for (UpgradeType type : kUpgrades) {
            counts.push_back(MorvaneDataSo::GetUpgradeDataByType(type)->OnUpgrade.count());
        }
        return counts;
    }
    static std::vector<std::int32_t> UpgradeCounts() {
        std::vector<std::int32_t> counts;
        for (UpgradeType type : kUpgrades) {
            counts.push_back(MorvaneDataSo::GetUpgradeDataByType(type)->UpgradeCount());
        }
        return counts;
    }
};

TEST_F(GameStartTest, OpensTheLoadingScreenThenTheGame) {
    // Capturing starts before the loader opens, so the loads of both sets are recorded.
    engine::log::Capture log;
    Open();
    std::vector<std::string> loads;
    for (const auto& line : log.lines()) {
        if (line.text.starts_with("Loading scene ")) {
            // "Loading scene " is 14 characters long, so what is left is the scene's name.
            loads.push_back(line.text.substr(14));
        }
    }
    // Two sets of four: the loading screen starts at index 0 and the game's core at index 4.
    // Checked with ASSERT because both are indexed below.
    ASSERT_EQ(loads.size(), 8u);
    EXPECT_EQ(loads[0], VN_SceneManagement_SceneLoader::LoadingScreenCore);
    EXPECT_EQ(loads[4], Loader().CoreName());
    EXPECT_EQ(LoadedScenes(), Expected()) << "the loading screen's scenes are gone";
    EXPECT_FALSE(Morvane::Morvane::MorvaneGameManager::IsNull());
    EXPECT_EQ(Core::Fader::Instance()->current, 1);
}

TEST_F(GameStartTest, TwentyLoadsOfTheGameCoreLeaveNothingBehind) {
    // Values unlike the defaults of a new player, so that progress lost on the way would show.
    Core::VN_Coinsystem_CoinManager::WriteCoins(500);
    MorvaneDataSo::GetUpgradeDataByType(UpgradeType::Quantity)->SetUpgradeCount(2);
    MorvaneDataSo::GetUpgradeDataByType(UpgradeType::Income)->SetUpgradeCount(3);
    // Must come before the restart, so that the new game finds these values on disk.
    Core::VN_SavingSystem_SaveUtility::FlushWrites();
    Restart();  // a player who played before opens the game
    OpenLoader();
    // Created after the loader's managers are awake and before the game's core has loaded, so no
    // payment goes uncounted.
    Payments payments;
    ASSERT_LT(Settle(), 600);
    // The baseline is taken after the first complete load; every later load should bring the
    // counts back to it.
    std::vector<std::size_t> listeners = Listeners();
    std::vector<std::int32_t> counts = UpgradeCounts();
    const Core::Fader& fader = *Core::Fader::Instance();
    // Turns the fade times into frames, rounding because the float division can land just beside a
    // whole number. Fades of one second in total would give 60.
    int fadeFrames =
        static_cast<int>(std::lround((fader.fadeInDuration + fader.fadeOutDuration) / kFrame));

    for (int load = 0; load < 20; ++load) {
        Core::Events::LevelEvents::VN_Events_Level_LoadCurrentProgressionEvent::Send();
        // Settle counts from the request, so this also limits how long a change may take, not just
        // that it ends.
        EXPECT_LE(Settle(), fadeFrames + 2) << "a core change takes the fades and two frames";
        for (int i = 0; i < 20; ++i) {
            game->Step(kFrame);  // some cutting, coins in the air when the next load starts
        }
    }
    EXPECT_EQ(Listeners(), listeners) << "no list of listeners grew";
    EXPECT_EQ(UpgradeCounts(), counts);
    EXPECT_EQ(LoadedScenes(), Expected()) << "no scene of an old set is still loaded";
    // Exactly one of each from here on: 2 would mean that a load added a duplicate, 0 that a load
    // took the object away.
    EXPECT_EQ(Count<Core::VN_EventSystem_Mediator>(), 1);
    EXPECT_EQ(Count<Core::VN_DataControl_UserDataController>(), 1);
    EXPECT_EQ(Count<Core::VN_GameManagement_GameManager>(), 1);
    EXPECT_EQ(Count<Core::VN_Coinsystem_CoinManager>(), 1);
    EXPECT_EQ(Count<MVDecimalMoneyController>(), 1);
    EXPECT_EQ(Count<Core::VN_Audio_Manager>(), 1);
    EXPECT_EQ(Count<Vibration>(), 1);
    EXPECT_EQ(Count<Core::VN_Input_InputManager>(), 1);
    EXPECT_EQ(Count<Core::Fader>(), 1);
    EXPECT_EQ(Count<Core::VN_SceneManagement_LoaderDataPreparer>(), 1);
    EXPECT_EQ(Count<VN_SceneManagement_SceneLoader>(), 1);
    EXPECT_EQ(Count<BaseProject::SDK::Ads::VN_Ads_Manager>(), 1);
    EXPECT_EQ(Count<BaseProject::SDK::VN_Analytics_Manager>(), 1);
    EXPECT_EQ(Count<BaseProject::ABTest::ABTestControl>(), 1);
    EXPECT_EQ(Count<BaseProject::ABTest::VN_ABTest_LevelFunnelManager>(), 1);
    EXPECT_EQ(Count<Core::VN_DataControl_GameDataController>(), 1);
    EXPECT_EQ(Count<Core::VN_ProgressionSystem_ProgressionManager>(), 1);
    EXPECT_EQ(Count<BaseProject::VipLevels::VN_VipLevels_VipLevelDataProvider>(), 1);
    EXPECT_EQ(Count<BaseProject::DaySystem::VN_DaySystem_DaysDataManager>(), 1);
    EXPECT_EQ(Count<Notifications::Scripts::system::NotificationsManager>(), 1);
    EXPECT_EQ(Count<Morvane::Morvane::MorvaneGameManager>(), 1);
    EXPECT_EQ(Count<Core::VN_CameraSystem_CameraManager>(), 1);

    // Every coin the pieces paid reached the bank, those in the air at each change too.
    engine::Sequence knife =
        Morvane::Morvane::MorvaneGameManager::Instance()->knifeController->knifeTween();
    // With the knife stopped no new pieces are cut, so the sum paid can settle while the last
    // coins land.
    knife.Pause();
    // 90 frames are one and a half seconds of game time for coins still in the air.
    for (int i = 0; i < 90; ++i) {
        game->Step(kFrame);
    }
    // Without this the balance check would pass with 500 on both sides if no piece had ever paid.
    EXPECT_GT(payments.paid, 0);
    // 500 is the balance written before the restart; the rest must equal what the event announced
    // over all twenty loads.
    EXPECT_EQ(Core::VN_Coinsystem_CoinManager::Instance()->Balance(), 500 + payments.paid);
}

// The choice is made afresh at every request: a VIP level due at the main progression first,
// the regular core, at its own progression, once the VIP level has been played.
TEST_F(GameStartTest, ChoosesTheVipCoreWhenDueThenTheRegularCoreAtItsProgression) {
    // This pointer belongs to the game before the Restart below and must not be used after it.
    auto* progression = Core::VN_ProgressionSystem_ProgressionManager::Instance();
    progression->SetMainProgression(3);  // the shipped schedule offers a VIP level at 3
    progression->SaveMainProgression();
    // The regular core keeps a progression apart from the main one. The value 1 leads to
    // "Environment2" and "Level2" at the end, as it counts from zero.
    Core::VN_ProgressionSystem_ProgressionManager::SaveProgressionForCore("Core1", 1);
    Core::VN_SavingSystem_SaveUtility::FlushWrites();
    Restart();
    Open();
    using BaseProject::VipLevels::VN_VipLevels_VipLevelDataProvider;
    EXPECT_EQ(Loader().CoreName(), "VipCore");
    EXPECT_TRUE(VN_VipLevels_VipLevelDataProvider::IsVipLevelPlaying());
    EXPECT_EQ(Loader().ActiveSceneBundle().GetScene(Core::SceneType::Environment),
              "VipEnvironment");
    // The VIP core's pieces pay from its own, richer table; its level opens on its offer.
    using Morvane::Morvane::MorvaneGameManager;
    const auto* vipPrices = MorvaneGameManager::Instance()->piecesPriceData;
    // Stops the test before the price is read through the pointer, which is null when a core has
    // no table of its own.
    ASSERT_NE(vipPrices, nullptr);
    EXPECT_GT(vipPrices->GetPrice(0), MorvaneDataSo::MVPiecesPriceData().GetPrice(0));
    // The cast gives null for any other kind of state, so this checks which state the level opened
    // in.
    EXPECT_NE(dynamic_cast<Morvane::GameProcessManagement::VipLevelGameStartState*>(
                  Morvane::GameProcessManagement::GameStateManager::Instance()->CurrentBehaviour()),
              nullptr);

    // Only the played mark changes and the main progression stays at 3, so the different choice
    // below comes from the mark alone.
    VN_VipLevels_VipLevelDataProvider::Instance()->AddPlayedVipLevel(3);
    Core::Events::LevelEvents::VN_Events_Level_LoadCurrentProgressionEvent::Send();
    Settle();
    EXPECT_EQ(Loader().CoreName(), "Core1");
    EXPECT_FALSE(VN_VipLevels_VipLevelDataProvider::IsVipLevelPlaying());
    const auto& set = Loader().ActiveSceneBundle();
    EXPECT_EQ(set.GetScene(Core::SceneType::Environment), "Environment2");
    EXPECT_EQ(set.GetScene(Core::SceneType::Level), "Level2");
    EXPECT_EQ(LoadedScenes(), Expected());
    // The VIP table must not carry over: the regular core goes back to having none of its own.
    EXPECT_EQ(MorvaneGameManager::Instance()->piecesPriceData, nullptr);
}

}  // namespace
