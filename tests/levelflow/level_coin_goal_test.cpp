// The control that ends a level: what it counts, what it shows and when it asks for the win.
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "economy/coin_collect_ui.h"
#include "foundation/events/coin_events.h"
#include "foundation/scene_tables/scene_tables.h"
#include "level_states_fixture.h"
#include "levelflow/goal/level_coin_goal.h"
#include "levelflow/goal/level_goal_lookup.h"
#include "levelflow/states/end_states.h"
#include "levelflow/states/playing_states.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/generic_text.h"
#include "ui/widgets/level_tap_to_start_button.h"

namespace {

using Core::Events::VN_Events_Coin_AddCoinEvent;
using Morvane::LevelGoal::LevelCoinGoal;

// Writes down the fills of the goal's bar.
class BarLog : public engine::Component {
  public:
    // In order of arrival and never cleared, so the log runs on over level reloads.
    std::vector<float> fills;
    // Subscribing on enable and leaving on disable keeps the event from calling a log that is
    // gone.
    void OnEnable() override {
        Core::Events::UIEvents::VN_Events_UI_ProgressBarFillEvent::Subscribe(this, &BarLog::Fill);
    }
    void OnDisable() override {
        Core::Events::UIEvents::VN_Events_UI_ProgressBarFillEvent::Unsubscribe(this, &BarLog::Fill);
    }
    void Fill(std::string id, float ratio, int) {
        // Other bars send the same event, so the id picks out the goal's own fills.
        if (id == "LevelGoalBar") {
            fills.push_back(ratio);
        }
    }
};

class LevelCoinGoalTest : public levelflow_test::LevelStatesFixture {
  protected:
    // The log is made before any level loads and belongs to no level's scene, so it catches the
    // first fill a goal sends and stays through UnloadLevel().
    LevelCoinGoalTest() { bars = game->CreateObject("Bars")->AddComponent<BarLog>(); }
    // A level whose scene holds the goal with its level text, started by the tap.
    Host* PlayLevel(bool vip = false) {
        // The goal is added anew on each load. `goal` points into the loaded scene, so after
        // UnloadLevel() it must not be used until the next load has set it.
        Host* host = LoadLevel(vip, [this](engine::Scene& scene) {
            engine::GameObject* object = scene.CreateObject("LevelGoal");
            goal = object->AddComponent<LevelCoinGoal>();
            auto* text = object->AddComponent<Core::UISystem::VN_UIComponents_GenericText>();
            engine::GameObject* label = scene.engine().CreateObjectWith<engine::RectTransform>(
                "Label", object->transform());
            text->plainText = label->AddComponent<engine::Text>();
            goal->levelText = text;
        });
        // The tap moves the level from its start screen into play; coins banked before it do not
        // count.
        BaseProject::UI::VN_UIComponenets_LevelTapToStartButton::Pressed.Invoke();
        return host;
    }
    // Asks for the type of the current state; a host with no state gives null and so counts as not
    // won.
    bool Won(Host* host) const {
        return dynamic_cast<Morvane::GameProcessManagement::GameWinState*>(
                   host->CurrentBehaviour()) != nullptr;
    }
    LevelCoinGoal* goal = nullptr;
    BarLog* bars = nullptr;
};

TEST_F(LevelCoinGoalTest, TheGoalAndLabelComeFromTheLevelsEntry) {
    struct Case {
        int core1Progression;
        int mainProgression;
        int goal;
        std::string label;
    };
    // MainFunnel's forty levels ask 710, 6500, 16000, ... 12 000 000; each level after them
    // asks 5 percent more than the one before.
    for (const Case& c : {Case{0, 0, 710, "LEVEL 1"}, Case{2, 2, 16000, "LEVEL 3"},
                          Case{39, 39, 12000000, "LEVEL 40"}, Case{40, 40, 12600000, "LEVEL 41"},
                          Case{41, 41, 13230000, "LEVEL 42"}}) {
        // The level's progression is stored both for the core and as the main one, so both are set
        // before the level loads. The label is one higher: progression 39 is LEVEL 40.
        Core::VN_ProgressionSystem_ProgressionManager::SaveProgressionForCore("Core1",
                                                                              c.core1Progression);
        Progression().SetMainProgression(c.mainProgression);
        PlayLevel();
        EXPECT_EQ(goal->goal(), c.goal) << c.label;
        EXPECT_EQ(goal->levelText->GetContext(), c.label);
        UnloadLevel();
    }
}

TEST(CoinGoalAtTest, PastTheTableGoalsGrowWhenAuthoredAndWrapOtherwise) {
    auto table = std::make_shared<Core::VN_SceneManagement_CoreScenesData>();
    for (int goal : {100, 300}) {
        table->coreProgressions.push_back({{"Level"}, goal});
    }
    Core::VN_SceneManagement_CoreScenesDataContainer wrapping(table);
    // With no growth set, a table of two wraps: progression 2 is entry 0 again, asking 100, and 3
    // is entry 1, asking 300.
    EXPECT_EQ(Morvane::LevelGoal::CoinGoalAt(wrapping, 2), 100);
    EXPECT_EQ(Morvane::LevelGoal::CoinGoalAt(wrapping, 3), 300);

    table->coinGoalGrowthAfterTable = 1.5;
    // A new container over the changed table, so the test does not rest on whether the first one
    // would notice the change.
    Core::VN_SceneManagement_CoreScenesDataContainer growing(table);
    struct Case {
        int progression, goal;
    };
    // Past the table each goal is the last one times a power of 1.5: 450, 675, then 1012.5 rounded
    // up to 1013. At 80 the product no longer fits an int and is held at its maximum. A
    // progression of -1 gives the last entry.
    for (Case c : {Case{-1, 300}, Case{0, 100}, Case{1, 300}, Case{2, 450}, Case{3, 675},
                   Case{4, 1013}, Case{80, std::numeric_limits<int>::max()},
                   Case{std::numeric_limits<int>::max(), std::numeric_limits<int>::max()}}) {
        EXPECT_EQ(Morvane::LevelGoal::CoinGoalAt(growing, c.progression), c.goal)
            << "at " << c.progression;
    }
}

TEST_F(LevelCoinGoalTest, OnlyCoinsBankedWhilePlayingCount) {
    // Loaded without a tap and without a level text, which the goal has to do without.
    LoadLevel(false, [this](engine::Scene& scene) {
        goal = scene.CreateObject("LevelGoal")->AddComponent<LevelCoinGoal>();
    });
    ASSERT_EQ(goal->goal(), 710);
    EXPECT_EQ(bars->fills, std::vector<float>{0.0f});
    VN_Events_Coin_AddCoinEvent::Send(50, true);  // cut on the start screen
    BaseProject::UI::VN_UIComponenets_LevelTapToStartButton::Pressed.Invoke();
    VN_Events_Coin_AddCoinEvent::Send(100, false);  // a reward, not a cut
    VN_Events_Coin_AddCoinEvent::Send(162, true);
    VN_Events_Coin_AddCoinEvent::Send(193, true);
    // 162 + 193 = 355, half of 710. The 50 and the 100 neither add to it nor send a fill, so the
    // log holds the opening 0 and two more.
    EXPECT_EQ(goal->earned(), 355);
    ASSERT_EQ(bars->fills.size(), 3u);
    EXPECT_NEAR(bars->fills[1], 162.0f / 710, 1e-6);
    EXPECT_NEAR(bars->fills[2], 0.5f, 1e-6);
}

// Leaving for the store reloads the level's scenes: the level goes on from what it had earned,
// even from its goal met, while another level, or the same one after its win, starts afresh.
TEST_F(LevelCoinGoalTest, TheLevelKeepsItsCoinsOverAStoreVisit) {
    Host* host = PlayLevel();
    VN_Events_Coin_AddCoinEvent::Send(300, true);
    UnloadLevel();
    host = PlayLevel();
    EXPECT_EQ(goal->earned(), 300);
    EXPECT_NEAR(bars->fills.back(), 300.0f / 710, 1e-6);
    auto* collect =
        game->CreateObject("Collect")->AddComponent<Core::VN_Coinsystem_CoinCollectUi>();
    // One coin in the air holds the win back while 300 + 410 meets the goal of 710 exactly.
    collect->activeTweensCount = 1;
    VN_Events_Coin_AddCoinEvent::Send(410, true);
    UnloadLevel();  // left at its goal while a coin flew, before the win was asked
    collect->activeTweensCount = 0;

    // Reloaded without the tap: the goal is met from the first frame, but the win may be asked for
    // only once play has started, so five frames must pass without it.
    LoadLevel(false, [this](engine::Scene& scene) {
        goal = scene.CreateObject("LevelGoal")->AddComponent<LevelCoinGoal>();
    });
    game->RunFrames(5);
    EXPECT_EQ(Progression().MainProgression(), 0) << "no win from the start screen";
    BaseProject::UI::VN_UIComponenets_LevelTapToStartButton::Pressed.Invoke();
    game->RunFrames(1);
    host = Host::Instance();
    EXPECT_TRUE(Won(host));
    ASSERT_EQ(Progression().MainProgression(), 1);
    UnloadLevel();

    PlayLevel();
    EXPECT_EQ(goal->earned(), 0) << "the next level";
    VN_Events_Coin_AddCoinEvent::Send(50, true);
    UnloadLevel();
    // The 50 coins just earned belong to the regular level and must not be carried into the VIP
    // one.
    PlayLevel(true);
    EXPECT_EQ(goal->earned(), 0) << "a VIP level";
}

TEST_F(LevelCoinGoalTest, TheGoalMetWinsOnceTheCoinsInTheAirHaveLanded) {
    Host* host = PlayLevel();
    auto* collect =
        game->CreateObject("Collect")->AddComponent<Core::VN_Coinsystem_CoinCollectUi>();
    collect->activeTweensCount = 2;
    // One short of 710, so neither the frames nor the coins in the air matter yet.
    VN_Events_Coin_AddCoinEvent::Send(709, true);
    game->RunFrames(5);
    EXPECT_FALSE(Won(host));
    // 719 of 710 overshoots the goal, and the bar's ratio is held at 1.
    VN_Events_Coin_AddCoinEvent::Send(10, true);
    EXPECT_FLOAT_EQ(bars->fills.back(), 1.0f);
    game->RunFrames(5);
    EXPECT_FALSE(Won(host)) << "two coins still fly";
    collect->activeTweensCount = 0;
    game->RunFrames(1);
    EXPECT_TRUE(Won(host));
    EXPECT_EQ(Progression().MainProgression(), 1);
    // More coins landing on the win screen ask for nothing more.
    VN_Events_Coin_AddCoinEvent::Send(500, true);
    game->RunFrames(5);
    EXPECT_EQ(Progression().MainProgression(), 1);
}

TEST_F(LevelCoinGoalTest, AKnifeThatNeverLetsTheAirClearStillWinsAfterTheLandingWait) {
    Host* host = PlayLevel();
    auto* collect =
        game->CreateObject("Collect")->AddComponent<Core::VN_Coinsystem_CoinCollectUi>();
    collect->activeTweensCount = 1;
    VN_Events_Coin_AddCoinEvent::Send(710, true);
    // The count of flying coins never falls to zero here, so only the wait can end the level. At
    // 60 frames a second this stops five frames short of it, and the ten frames below go past it.
    game->RunFrames(static_cast<int>(goal->settings.landingWaitSeconds * 60) - 5);
    EXPECT_FALSE(Won(host));
    game->RunFrames(10);
    EXPECT_TRUE(Won(host));
}

TEST_F(LevelCoinGoalTest, AVipLevelHasItsOwnGoalAndLabel) {
    // Progression 3 would be LEVEL 4 in a regular level; the VIP level shows its own label and
    // asks its own goal.
    Progression().SetMainProgression(3);
    PlayLevel(true);
    EXPECT_EQ(goal->goal(), 76000);
    EXPECT_EQ(goal->levelText->GetContext(), "VIP LEVEL");
}

}  // namespace
