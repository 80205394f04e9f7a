// A won level's coins are banked only when the win screen's choice is made. A game killed while
// the win screen is up keeps them with the level's progression step and pays them once at its
// next start; one killed as the choice banks them pays them once too. Never both, never none.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "content/scenes.h"
#include "economy/coin_manager.h"
#include "foundation/saves/main_user_data_saver.h"
#include "foundation/saves/records/progression_save_data.h"
#include "foundation/saves/save_utility.h"
#include "foundation/saves/user_data_controller.h"
#include "foundation/scene_management/scene_loader.h"
#include "levelflow/states/end_states.h"
#include "levelflow/states/game_state_manager.h"
#include "levelflow/states/start_states.h"
#include "platform/engine.h"
#include "platform/file_faults.h"
#include "platform/game_object.h"
#include "platform/ui/button.h"
#include "support/engine_on_folder.h"
#include "support/temp_folder.h"
#include "ui/widgets/level_tap_to_start_button.h"

namespace {

namespace fs = std::filesystem;
using Core::VN_Coinsystem_CoinManager;
using engine::FileStep;
using Morvane::GameProcessManagement::GameStartState;
using Morvane::GameProcessManagement::GameStateManager;
using Morvane::GameProcessManagement::GameWinState;

constexpr float kFrame = 1.0f / 60;
constexpr int kReward = GameWinState::kWinCoins;

// The whole game from its loader, up to the first level's start screen.
std::unique_ptr<engine::Engine> OpenGame(const fs::path& dataDir) {
    auto game = test_support::StartEngineOn(dataDir);
    content::RegisterScenes(game->scenes());
    game->scenes().LoadScene(content::kFirstScene);
    using Loader = Core::VN_SceneManagement_SceneLoader;
    auto settled = [] {
        if (Loader::IsNull()) {
            return false;
        }
        const Loader& loader = *Loader::Instance();
        return !loader.CoreName().empty() && !loader.IsLoading() && !loader.queuedCore() &&
               loader.CoreName() != Loader::LoadingScreenCore && !GameStateManager::IsNull() &&
               dynamic_cast<GameStartState*>(GameStateManager::Instance()->CurrentBehaviour());
    };
    for (int i = 0; i < 900 && !settled(); ++i) {
        game->Step(kFrame);
    }
    game->Step(kFrame);  // the new scenes' first frame
    EXPECT_TRUE(settled()) << "the first level's start screen";
    return game;
}

engine::Button* ButtonNamed(engine::Engine& game, const std::string& name) {
    for (engine::Button* button : game.FindObjectsOfType<engine::Button>()) {
        if (button->gameObject()->name() == name) {
            return button;
        }
    }
    return nullptr;
}

struct Saved {
    std::int32_t money = 0;  // what the coin manager holds once it has started
    int mainProgression = 0;
    std::int32_t kept = 0;  // the kept reward's record once it has started
};

// A start on the folder, as far as the coin manager's set-up, with what it leaves on disk.
Saved Restart(const fs::path& dataDir) {
    auto game = test_support::StartEngineOn(dataDir);
    Saved saved;
    saved.money = VN_Coinsystem_CoinManager::Instance()->TotalCoins();
    Core::VN_SavingSystem_SaveUtility::FlushWrites();
    saved.mainProgression = Core::VN_DataControl_UserDataController::ReadData<
                                Core::VN_ProgressionSystem_MainProgressionSaveData>("")
                                .mainProgression;
    saved.kept = VN_Coinsystem_CoinManager::ReadKeptReward();
    EXPECT_EQ(saved.money, VN_Coinsystem_CoinManager::ReadCoins()) << "banked on disk";
    return saved;
}

// Dies at the nth grouped `step` from now on (never with nth 0).
void DieAt(FileStep step, int nth) {
    engine::SetFileFaultHook([=, seen = 0](FileStep at, const fs::path&, bool grouped) mutable {
        if (nth > 0 && grouped && at == step && ++seen == nth) {
            std::raise(SIGKILL);
        }
        return 0;
    });
}

// In a child process: the first level played to its win screen, then `afterWin` (which may set
// a kill), the writes flushed and the process killed. The banked coins before the win go to
// "banked.txt" beside the saves.
void WinAndDie(const fs::path& dataDir, const std::function<void(engine::Engine&)>& afterWin,
               FileStep step, int nth) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto game = OpenGame(dataDir);
        BaseProject::UI::VN_UIComponenets_LevelTapToStartButton::Pressed.Invoke();
        VN_Coinsystem_CoinManager& coins = *VN_Coinsystem_CoinManager::Instance();
        coins.SaveCoins();
        Core::VN_SavingSystem_SaveUtility::FlushWrites();
        std::ofstream(dataDir / "banked.txt") << coins.TotalCoins();
        DieAt(step, nth);
        GameStateManager::Instance()->SetWinState();
        afterWin(*game);
        Core::VN_SavingSystem_SaveUtility::FlushWrites();
        std::raise(SIGKILL);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
}

std::int32_t BankedBeforeTheWin(const fs::path& dataDir) {
    std::int32_t banked = -1;
    std::ifstream(dataDir / "banked.txt") >> banked;
    return banked;
}

void TapNoThanks(engine::Engine& game) {
    engine::Button* button = ButtonNamed(game, "NoThanksButton");
    ASSERT_NE(button, nullptr);
    button->onClick.Invoke();
}

TEST(WinRewardCrash, KilledOnTheWinScreenTheRewardIsPaidOnceAtTheNextStart) {
    test_support::TempFolder folder;
    WinAndDie(
        folder.path(), [](engine::Engine&) {}, FileStep::Rename, 0);
    const std::int32_t banked = BankedBeforeTheWin(folder.path());
    ASSERT_GE(banked, 0);
    Saved first = Restart(folder.path());
    EXPECT_EQ(first.mainProgression, 1);
    EXPECT_EQ(first.money, banked + kReward);
    EXPECT_EQ(first.kept, 0) << "paid, so no longer kept";
    Saved second = Restart(folder.path());
    EXPECT_EQ(second.money, banked + kReward) << "paid once";
}

// The win's commit (the mission, the progression step, the kept reward) and the choice's (the
// bank and the emptied reward) killed before each of their renames: the old state or the new,
// and the reward in the money exactly when the level counts as won.
TEST(WinRewardCrash, AKillInTheWinsOrTheChoicesCommitNeverLosesOrDoublesTheReward) {
    struct Case {
        const char* what;
        bool choose;  // no thanks pressed on the win screen
        int rename;   // the grouped rename the process dies before
    };
    const Case cases[] = {{"win, rename 1", false, 1},   {"win, rename 2", false, 2},
                          {"win, rename 3", false, 3},   {"win, rename 4", false, 4},
                          {"choice, rename 1", true, 1}, {"choice, rename 2", true, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test_support::TempFolder folder;
        if (c.choose) {
            WinAndDie(
                folder.path(),
                [&](engine::Engine& game) {
                    Core::VN_SavingSystem_SaveUtility::FlushWrites();
                    DieAt(FileStep::Rename, c.rename);
                    TapNoThanks(game);
                },
                FileStep::Rename, 0);
        } else {
            WinAndDie(
                folder.path(), [](engine::Engine&) {}, FileStep::Rename, c.rename);
        }
        const std::int32_t banked = BankedBeforeTheWin(folder.path());
        Saved left = Restart(folder.path());
        EXPECT_TRUE(left.mainProgression == 0 || left.mainProgression == 1);
        EXPECT_EQ(left.money, banked + (left.mainProgression == 1 ? kReward : 0));
        if (c.choose) {
            EXPECT_EQ(left.mainProgression, 1);
        }
        EXPECT_EQ(Restart(folder.path()).money, left.money) << "paid once";
    }
}

// Closed as a player closes it, the win screen banks the reward, doubled with 2X, and a later
// start pays nothing more.
TEST(WinRewardCrash, TheRewardBankedOnTheWinScreenIsNotPaidAgainAtTheNextStart) {
    for (const char* choice : {"NoThanksButton", "ClaimX2Button"}) {
        SCOPED_TRACE(choice);
        test_support::TempFolder folder;
        std::int32_t banked = 0;
        {
            auto game = OpenGame(folder.path());
            BaseProject::UI::VN_UIComponenets_LevelTapToStartButton::Pressed.Invoke();
            VN_Coinsystem_CoinManager& coins = *VN_Coinsystem_CoinManager::Instance();
            coins.SaveCoins();
            banked = coins.TotalCoins();
            GameStateManager::Instance()->SetWinState();
            game->Step(kFrame);
            engine::Button* button = ButtonNamed(*game, choice);
            ASSERT_NE(button, nullptr);
            button->onClick.Invoke();
            EXPECT_EQ(coins.coinsInCache, 0);
            // And whatever the knife's cuts banked in the frame the screen opened.
            EXPECT_GE(coins.TotalCoins(),
                      banked + (std::string(choice) == "ClaimX2Button" ? 2 : 1) * kReward);
            banked = coins.TotalCoins();
            Core::VN_SavingSystem_SaveUtility::FlushWrites();
        }
        Saved after = Restart(folder.path());
        EXPECT_EQ(after.money, banked);
        EXPECT_EQ(after.kept, 0);
    }
}

}  // namespace
