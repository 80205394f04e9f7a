// Eight levels of the shipped game played from its loader as a player would, through every end
// screen by its buttons: the soaps earned over a day and granted at a level are revealed after
// the win that unlocks them, each day's last win brings the end of the day and its bonus, and
// the soaps unlocked stand on the counter of every level that follows.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "content/scenes.h"
#include "content/unlocks/day_screens.h"
#include "content/unlocks/unlock_screens.h"
#include "content/unlocks/unlock_soaps.h"
#include "economy/coin_manager.h"
#include "foundation/progression/progression_helper.h"
#include "foundation/scene_management/scene_loader.h"
#include "levelflow/days/end_day_screen.h"
#include "levelflow/states/game_state_manager.h"
#include "levelflow/unlocks/unlock_items_screen.h"
#include "platform/game_object.h"
#include "platform/input/pointer_input.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "support/game_fixture.h"

namespace {

using Loader = Core::VN_SceneManagement_SceneLoader;
using Names = std::vector<std::string>;

constexpr float kFrame = 1.0f / 60.0f;

class DaysAndUnlocksLoop : public test_support::GameFixture {
  protected:
    void Seconds(float seconds) { game->RunFrames(static_cast<int>(seconds / kFrame), kFrame); }
    bool Settle() {
        for (int frames = 0; frames < 900; ++frames) {
            if (!Loader::IsNull() && !Loader::Instance()->CoreName().empty() &&
                !Loader::Instance()->IsLoading() && !Loader::Instance()->queuedCore() &&
                Loader::Instance()->CoreName() != Loader::LoadingScreenCore) {
                Seconds(0.5f);
                return true;
            }
            game->Step(kFrame);
        }
        return false;
    }
    // A finger's tap on the active, interactable button of that name; false when there is none.
    bool Press(const std::string& name) {
        for (engine::Button* button : game->FindObjectsOfType<engine::Button>()) {
            if (button->gameObject()->name() == name && button->IsInteractable()) {
                auto corners = static_cast<const engine::RectTransform*>(button->transform())
                                   ->GetWorldCorners();
                engine::Vec2 at{(corners[0].x + corners[2].x) / 2,
                                (corners[0].y + corners[2].y) / 2};
                float now = game->clock().unscaledTime;
                game->Subsystem<engine::PointerInput>().PlayScript(
                    {{now + 0.5f * kFrame, now + 2.5f * kFrame, at, at}});
                Seconds(0.1f);
                return true;
            }
        }
        return false;
    }
    template <class T>
    T* Find() {
        auto found = game->FindObjectsOfType<T>(false);
        return found.empty() ? nullptr : found.front();
    }
    int Level() const {
        return BaseProject::ProgressionSystem::VN_ProgressionSystem_ProgressionHelper::
            GameCoreProgression();
    }

    struct Played {
        Names onCounter;  // the soaps standing when the level opened
        Names revealed;   // the unlock screens after its win, in order
        std::string dayTitle;
        int bonus = 0;
    };

    // One regular level: start, win, 2X or no thanks, then every end screen's button until the
    // next level.
    Played PlayOne(bool twoX) {
        Played played;
        if (Press("VipSkipButton")) {
            EXPECT_TRUE(Settle());
        }
        if (auto* counter = Find<content::unlocks::UnlockedSoapsOnCounter>()) {
            played.onCounter = counter->shown;
        }
        EXPECT_TRUE(Press("TapToStartButton")) << "level " << Level();
        Seconds(0.5f);
        Morvane::GameProcessManagement::GameStateManager::Instance()->SetWinState();
        Seconds(1.5f);
        EXPECT_TRUE(Press(twoX ? "ClaimX2Button" : "NoThanksButton"));
        Seconds(2);
        for (int screens = 0; screens < 6; ++screens) {
            if (auto* unlock = Find<
                    BaseProject::UnlockScreenSystem::VN_UnlockScreenSystem_UnlockItemsScreen>();
                unlock && Press(content::unlocks::kUnlockContinueButton)) {
                played.revealed.push_back(unlock->image->sprite()->name);
            } else if (auto* day =
                           Find<BaseProject::DaySystem::UI::VN_DaySystem_UI_EndDayScreen>()) {
                played.dayTitle = day->Title->text();
                std::int32_t before = Core::VN_Coinsystem_CoinManager::Instance()->TotalCoins();
                EXPECT_TRUE(Press(content::unlocks::kDayClaimButton));
                played.bonus = Core::VN_Coinsystem_CoinManager::Instance()->TotalCoins() - before;
                day->gameObject()->SetActive(false);  // the next level's scenes replace it anyway
            } else {
                break;
            }
            Seconds(2);
        }
        EXPECT_TRUE(Settle());
        return played;
    }
};

TEST_F(DaysAndUnlocksLoop, EightLevelsRevealTheirSoapsEndTheirDaysAndShowTheSoapsAfter) {
    content::RegisterScenes(game->scenes());
    game->scenes().LoadScene(content::kFirstScene);
    ASSERT_TRUE(Settle());
    std::map<int, Played> levels;
    for (int i = 0; i < 8; ++i) {
        int level = Level();
        levels[level] = PlayOne(i % 3 == 0);  // day 1 ends on a no thanks, day 2 on a 2X
        ASSERT_EQ(Level(), level + 1) << "the win moved the game core on";
    }
    struct Expect {
        int level;
        Names onCounter, revealed;
        std::string day;
    };
    for (const Expect& e : {Expect{0, {}, {}, ""},
                            {2, {}, {"SoapLavender"}, "DAY 1 \n COMPLETE!"},
                            {3, {"SoapLavender"}, {}, ""},
                            {4, {"SoapLavender"}, {"SoapRose"}, ""},
                            {5, {"SoapLavender", "SoapRose"}, {}, ""},
                            {6, {"SoapLavender", "SoapRose"}, {"SoapMint"}, "DAY 2 \n COMPLETE!"},
                            {7, {"SoapLavender", "SoapRose", "SoapMint"}, {}, ""}}) {
        SCOPED_TRACE(e.level);
        const Played& played = levels.at(e.level);
        EXPECT_EQ(played.onCounter, e.onCounter);
        EXPECT_EQ(played.revealed, e.revealed);
        EXPECT_EQ(played.dayTitle, e.day);
        EXPECT_EQ(played.bonus, e.day.empty() ? 0 : 250) << "claimed and banked";
    }
}

}  // namespace
