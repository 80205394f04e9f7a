/*
 * Plays the cutting scene frame by frame and checks that the saved Quantity and Merge counts alone
 * decide which bars stand on the table, and that a purchase brings camera, knife, triggers and
 * third slot along with them. Counts are set before the scene opens, because the slots are built
 * from them then. Afterwards a test either upgrades the data directly or taps the real button, and
 * lets time pass between expectations, so the waits add up and their order matters. The last test
 * builds a knife and slots without the scene, to count the cuts of the knife's loop.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "cutting/camera/camera_controller.h"
#include "cutting/camera/camera_manager.h"
#include "cutting/knife/knife_gfx_selector.h"
#include "cutting/knife/knife_pass_trigger_controller.h"
#include "cutting/soap/slot_marks.h"
#include "cutting_scene_fixture.h"
#include "economy/coin_manager.h"
#include "economy/upgrade_button.h"
#include "knife_rig.h"
#include "platform/input/pointer_input.h"
#include "platform/tween/sequence.h"
#include "platform/ui/rect_transform.h"

namespace cutting_test {
namespace {

using Core::CameraCode;
using Game::Morvane::Knife::KnifeType;
using Morvane::UpgradeType;

// The helpers look their objects up anew on each call and keep no pointers, so they still work
// after Restart and a second Open.
class AddAndMerge : public CuttingSceneTest {
  protected:
    CameraCode Camera() {
        return Core::VN_CameraSystem_CameraManager::Instance()->CurrentCamera()->cameraCode;
    }
    std::vector<int> Levels() {
        std::vector<int> levels;
        for (const auto& slot : Slots().soapSlots) {
            // An empty slot reads 0 whatever level it still stores, so {2, 2, 2, 0} means three
            // bars of level 2 and a free fourth slot.
            levels.push_back(slot.isFull ? slot.level : 0);
        }
        return levels;
    }
    KnifeType Look() { return Knife().knifeGfxSelector->knifeTypeType; }
    // Takes the first trigger of each list as the sign for the whole set. Both on or both off
    // gives false, so a half-finished switch does not pass as short.
    bool ShortTriggers() {
        auto& triggers = *Slots().knifePassTriggerController;
        return triggers._knifeShortPassTriggers[0]->activeSelf() &&
               !triggers._knifeLongPassTriggers[0]->activeSelf();
    }
    static float Distance(engine::Vec3 a, engine::Vec3 b) { return (a - b).Length(); }
    engine::Vec3 ThirdSlot() { return Slot(2).transform()->position(); }
    // The outline drawn on the table for slot i.
    engine::Transform& Mark(int i) {
        auto found = game->FindObjectsOfType<Morvane::Morvane::Soap::SlotMarks>();
        return *found.at(0)->marks.at(static_cast<std::size_t>(i)).mark.get();
    }
    // Height is left out of the comparison, as the outline lies on the table and the bar's origin
    // need not. An outline hidden by a parent does not count.
    bool MarkUnder(int i, engine::Vec3 bar) {
        engine::Vec3 at = Mark(i).position();
        return Mark(i).gameObject()->activeInHierarchy() && std::abs(at.x - bar.x) < 1e-4f &&
               std::abs(at.z - bar.z) < 1e-4f;
    }
    // Goes straight to the upgrade data, so the button's interactable state has no say here; Tap
    // is the way to test that.
    void Buy(UpgradeType type) { MorvaneDataSo::GetUpgradeDataByType(type)->Upgrade(); }
    Morvane::UpgradeButton* Button(UpgradeType type) {
        for (Morvane::UpgradeButton* button : game->FindObjectsOfType<Morvane::UpgradeButton>()) {
            if (button->type == type) {
                return button;
            }
        }
        return nullptr;
    }
    // A finger down and up on the button's centre within the next frame.
    void Tap(UpgradeType type) {
        auto* rect = static_cast<engine::RectTransform*>(Button(type)->transform());
        engine::Vec2 at = rect->screenPosition();
        float now = game->clock().unscaledTime;
        // Both times fall inside the one frame stepped below, at about 4 and 8 ms of its 17, and
        // both positions are the same, so it is a tap and not a drag. The script runs on unscaled
        // time.
        game->Subsystem<engine::PointerInput>().PlayScript(
            {{now + 0.25f * kFrame, now + 0.5f * kFrame, at, at}});
        game->Step(kFrame);
    }
};

TEST_F(AddAndMerge, TheSlotsComeBackFromTheSavedCountsAlone) {
    // The first bar is free, a Quantity adds one, and a Merge turns four into one of the next
    // level. So 1 + 5 - 3 * 1 = 3 bars stand, at level 1 + 1 = 2.
    SetCount(UpgradeType::Quantity, 5);
    SetCount(UpgradeType::Merge, 1);
    Open();
    EXPECT_EQ(Levels(), (std::vector<int>{2, 2, 2, 0}));
    EXPECT_EQ(Slots().activeSoapCount(), 3);
    EXPECT_EQ(Camera(), CameraCode::Quad);
    // A tolerance instead of equality, because Open has already run frames in which the knife may
    // have moved.
    EXPECT_LT(Distance(Knife().knifeTransform->position(), Knife().knifeStartPointLong->position()),
              0.05f)
        << "the long cut, at once";
    EXPECT_FALSE(ShortTriggers());
    EXPECT_EQ(ThirdSlot(), Slots().thirdSlotMiddlePosition) << "placed without a move";
    EXPECT_EQ(Look(), KnifeType::Knife);
    EXPECT_FALSE(Slot(3).gameObject()->activeSelf());
    // Each bar rises into its slot from below.
    float placed = Slot(0).Data().firstSoapSpawnPosition.y;
    // After the scene's first frames the bar is still more than 9 units below its resting height.
    EXPECT_LT(Slot(0).SoapTransform()->localPosition().y, placed - 9);
    Seconds(0.6f);
    EXPECT_NEAR(Slot(0).SoapTransform()->localPosition().y, placed, 1e-5f);
}

TEST_F(AddAndMerge, AFirstRunHasOneLevelOneBarUnderTheMainCamera) {
    Open();
    EXPECT_EQ(Levels(), (std::vector<int>{1, 0, 0, 0}));
    EXPECT_EQ(Camera(), CameraCode::Main);
    EXPECT_EQ(Look(), KnifeType::Razor) << "the authored narrow look";
    EXPECT_TRUE(ShortTriggers());
}

TEST_F(AddAndMerge, EachAddedBarSetsCameraKnifeAndThirdSlot) {
    Open();
    Seconds(1);
    Buy(UpgradeType::Quantity);
    EXPECT_EQ(Levels(), (std::vector<int>{1, 1, 0, 0}));
    EXPECT_EQ(Camera(), CameraCode::Dual);
    EXPECT_FLOAT_EQ(Core::VN_CameraSystem_CameraManager::Instance()->CameraChangeTime(), 1);
    EXPECT_EQ(Look(), KnifeType::Knife) << "wide";
    EXPECT_TRUE(Knife().knifeRepositionTween().IsActive()) << "still the short cut";
    EXPECT_TRUE(ShortTriggers());
    Seconds(1);

    Buy(UpgradeType::Quantity);
    EXPECT_EQ(Camera(), CameraCode::Quad);
    // Exact equality holds because no frame has run since the purchase: the knife is put at the
    // long start within the call.
    EXPECT_EQ(Knife().knifeTransform->position(), Knife().knifeStartPointLong->position());
    EXPECT_FALSE(ShortTriggers());
    EXPECT_EQ(ThirdSlot(), Slots().thirdSlotInitialPosition) << "it moves over half a second";
    Seconds(0.25f);
    EXPECT_NE(ThirdSlot(), Slots().thirdSlotInitialPosition);
    // Together with the quarter second above this makes 0.55 s, just past the half second the move
    // takes.
    Seconds(0.3f);
    EXPECT_EQ(ThirdSlot(), Slots().thirdSlotMiddlePosition);
    // One more frame after the slot has come to rest, so the outline has followed whichever of the
    // two updates first.
    game->Step(kFrame);
    EXPECT_TRUE(MarkUnder(2, Slots().thirdSlotMiddlePosition)) << "its outline came along";
    EXPECT_FALSE(Mark(3).gameObject()->activeSelf()) << "no empty outline under the middle bar";
    EXPECT_TRUE(MarkUnder(0, Slot(0).transform()->position()));

    Buy(UpgradeType::Quantity);
    EXPECT_EQ(Levels(), (std::vector<int>{1, 1, 1, 1}));
    Seconds(0.6f);
    EXPECT_EQ(ThirdSlot(), Slots().thirdSlotInitialPosition) << "back with the fourth bar";
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(MarkUnder(i, Slot(i).transform()->position())) << "slot " << i;
    }
}

// A bought bar rises into its slot and lands with a bounce: squashed, then springing back to
// its own size without ever standing taller than it, where the knife expects its top.
TEST_F(AddAndMerge, ABoughtBarLandsWithABounce) {
    Open();
    Seconds(1);
    Buy(UpgradeType::Quantity);
    // The extremes start at the wrong ends, so the first frame already replaces them unless the
    // height is exactly the limit. Sixty frames cover one second, the rise and the whole bounce.
    float lowest = 1, highest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        game->Step(kFrame);
        float height = Slot(1).SoapTransform()->localScale().y;
        lowest = std::min(lowest, height);
        highest = std::max(highest, height);
    }
    EXPECT_LT(lowest, 0.95f) << "no squash on landing";
    EXPECT_LE(highest, 1.0f);
    EXPECT_EQ(Slot(1).SoapTransform()->localScale(), engine::Vec3::One());
}

TEST_F(AddAndMerge, TheButtonsHearWhetherToAddOrToMerge) {
    SetCount(UpgradeType::Quantity, 2);
    Open();
    std::vector<std::pair<bool, bool>> heard;
    bool add = false, merge = false;
    // A pair is recorded when the merge callback fires, with the add value heard last, so this
    // relies on add being reported before merge. The callbacks are set after Open, which leaves
    // the list empty until the first purchase; that purchase has to report at once for back() to
    // be valid.
    Slots().enableDisableAdd = [&](bool on) { add = on; };
    Slots().enableDisableMerge = [&](bool on) {
        merge = on;
        heard.emplace_back(add, merge);
    };
    Buy(UpgradeType::Quantity);
    EXPECT_EQ(heard.back(), (std::pair<bool, bool>{false, false})) << "the bar is still rising";
    Seconds(0.6f);
    EXPECT_EQ(heard.back(), (std::pair<bool, bool>{false, true})) << "four bars: merge only";
    Buy(UpgradeType::Merge);
    EXPECT_EQ(heard.back(), (std::pair<bool, bool>{false, false})) << "merging";
    Seconds(0.3f);
    EXPECT_EQ(Levels(), (std::vector<int>{2, 0, 0, 0}));
    EXPECT_EQ(heard.back(), (std::pair<bool, bool>{false, false})) << "the bar travels home";
    // 1.4 s after the purchase: the bars had become one by 0.3 s, but adding stays off until that
    // one is home.
    Seconds(1.1f);
    EXPECT_EQ(heard.back(), (std::pair<bool, bool>{true, false})) << "one bar, home";
}

// Between a merge's purchase and its bar's landing the four bars still stand, but neither a
// second merge nor an add can be bought: a tap on those buttons charges nothing, and the saved
// counts keep giving the table that is seen.
TEST_F(AddAndMerge, NoSecondPurchaseWhileAMergeIsUnderWay) {
    SetCount(UpgradeType::Quantity, 3);
    Open();
    Seconds(1);
    // The sequence is a handle to the knife's own loop, so pausing it here stops the knife itself.
    engine::Sequence loop = Knife().knifeTween();
    loop.Pause();  // no more cuts, so the money only moves with purchases
    // Gives pieces already cut time to pay before the balance is taken.
    Seconds(1.5f);
    auto* coins = Core::VN_Coinsystem_CoinManager::Instance();
    coins->AddCoins(100000, true);
    // The buttons get a frame to notice the new balance before they are asked whether they can be
    // pressed.
    game->Step(kFrame);
    // Coins may wait in the cache before they reach the total; the sum does not change when they
    // move from one to the other.
    auto money = [&] { return coins->TotalCoins() + coins->coinsInCache; };
    std::int32_t before = money();
    // Read before the tap, while the count is still the one being paid for.
    std::int32_t price = MorvaneDataSo::GetUpgradeDataByType(UpgradeType::Merge)->IntUpgradeCost();
    ASSERT_TRUE(Button(UpgradeType::Merge)->button->IsInteractable());

    Tap(UpgradeType::Merge);
    EXPECT_EQ(money(), before - price);
    for (UpgradeType type : {UpgradeType::Merge, UpgradeType::Quantity}) {
        EXPECT_FALSE(Button(type)->button->IsInteractable()) << Morvane::NameOf(type);
        Tap(type);
    }
    EXPECT_EQ(money(), before - price) << "nothing more charged";
    EXPECT_EQ(MorvaneDataSo::GetUpgradeDataByType(UpgradeType::Merge)->UpgradeCount(), 1);
    EXPECT_EQ(MorvaneDataSo::GetUpgradeDataByType(UpgradeType::Quantity)->UpgradeCount(), 3);
    Seconds(2);
    // The counts agree with this table: 1 + 3 - 3 * 1 = 1 bar, at level 1 + 1 = 2.
    EXPECT_EQ(Levels(), (std::vector<int>{2, 0, 0, 0}));
    EXPECT_TRUE(Button(UpgradeType::Quantity)->button->IsInteractable()) << "landed";
    Restart();
    Open();
    EXPECT_EQ(Levels(), (std::vector<int>{2, 0, 0, 0})) << "the counts give the same table";
}

TEST_F(AddAndMerge, FourBarsOfALevelBecomeOneOfTheNext) {
    SetCount(UpgradeType::Quantity, 9);
    SetCount(UpgradeType::Merge, 2);
    Open();
    Seconds(1);
    ASSERT_EQ(Levels(), (std::vector<int>{3, 3, 3, 3}));
    Buy(UpgradeType::Merge);
    // The first slot takes the new level within the purchase, while the other three bars still
    // stand; they are gone by 0.3 s.
    EXPECT_EQ(Slots().soapSlots[0].level, 4) << "written at once";
    Seconds(0.3f);
    EXPECT_EQ(Levels(), (std::vector<int>{4, 0, 0, 0}));
    EXPECT_EQ(Slots().activeSoapCount(), 1);
    EXPECT_EQ(Slot(0).Data().level, 4);
    EXPECT_TRUE(Knife().knifeRepositionTween().IsActive()) << "the short cut";
    EXPECT_TRUE(ShortTriggers());
    EXPECT_FALSE(Slot(1).gameObject()->activeSelf());
    Seconds(1.2f);
    EXPECT_EQ(Camera(), CameraCode::Main);
    EXPECT_EQ(Look(), KnifeType::Razor);
    // After a restart the counts alone give the same table.
    Restart();
    Open();
    // 1 + 9 - 3 * 3 = 1 bar, at level 1 + 3 = 4.
    EXPECT_EQ(Levels(), (std::vector<int>{4, 0, 0, 0}));
}

TEST_F(AddAndMerge, MixedLevelsAndTopLevelBarsDoNotMerge) {
    SetCount(UpgradeType::Quantity, 6);
    SetCount(UpgradeType::Merge, 1);
    Open();
    ASSERT_EQ(Levels(), (std::vector<int>{2, 2, 2, 2}));
    // Written into the slot behind the counts' back, since counts alone give bars of one level.
    Slots().soapSlots[3].level = 3;
    Buy(UpgradeType::Merge);
    Seconds(1.5f);
    EXPECT_EQ(Levels(), (std::vector<int>{2, 2, 2, 3}));

    // A new game drops the level forced above, and the counts are set before Open so the slots are
    // built from them.
    Restart();
    // 1 + 12 - 3 * 3 = 4 bars of level 4. They match, but there is no higher level to merge into,
    // so they stay.
    SetCount(UpgradeType::Quantity, 12);
    SetCount(UpgradeType::Merge, 3);
    Open();
    ASSERT_EQ(Levels(), (std::vector<int>{4, 4, 4, 4}));
    Buy(UpgradeType::Merge);
    Seconds(1.5f);
    EXPECT_EQ(Levels(), (std::vector<int>{4, 4, 4, 4}));
}

// Whichever first frame the engine runs first, the knife's or the slots', one loop drives
// the knife: a second loop would double the cut ends.
class FirstFrames : public KnifeRigTest {
  protected:
    void MakeSlots() {
        engine::GameObject* slots = game->CreateObject("Slots");
        auto* manager = slots->AddComponent<Game::Morvane::AddManager::MVSoapAddAndMergeManager>();
        (void)manager;
    }
    // Counts just the cut ends written to the journal during this wait; earlier entries lie before
    // the remembered index.
    int EndsIn(float seconds) {
        std::size_t from = journal.size();
        Seconds(seconds);
        int ends = 0;
        for (std::size_t i = from; i < journal.size(); ++i) {
            ends += journal[i].first == "end" ? 1 : 0;
        }
        return ends;
    }
};

TEST_F(FirstFrames, OneKnifeLoopWhicheverStartsFirst) {
    for (bool slotsFirst : {true, false}) {
        Restart();
        // The journal belongs to the fixture and outlives Restart, so the first round's entries
        // would otherwise remain.
        journal.clear();
        // Components start in the order they woke.
        auto& knife = MakeKnife(true, !slotsFirst);
        // The manager has to know the knife before the slots run their first frame, as they reach
        // it through the manager to set the cut.
        Morvane::Morvane::MorvaneGameManager::Instance()->knifeController = &knife;
        MakeSlots();
        // Wakes a knife that was made switched off, now behind the slots; one that is already on
        // keeps its earlier place.
        knife.gameObject()->SetActive(true);
        // The slots' first frame sets the short cut: 1.5 units to the short start at 3 a second.
        Seconds(2);
        // One loop: a 3-unit cut (1 s) and its return (0.91 s) take 1.91 s.
        EXPECT_EQ(EndsIn(19.1f), 10) << (slotsFirst ? "slots first" : "knife first");
    }
}

}  // namespace
}  // namespace cutting_test
