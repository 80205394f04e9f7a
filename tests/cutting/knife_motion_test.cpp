/*
 * Times the knife's loop and checks what speed changes, new paths and looks do to it. The rig's
 * journal records each start and end of a cut with the game's clock, and Next steps frames until
 * another entry appears, so most timings here are the gap between two callbacks. Points along z
 * give round distances: the short cut runs 3 units, the long one 6. KnifeLooks tests the choice of
 * the visible blade separately, without a moving knife.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "cutting/knife/knife_gfx_selector.h"
#include "knife_rig.h"
#include "platform/tween/tween_manager.h"

namespace cutting_test {
namespace {

using Game::Morvane::Knife::KnifeGfxSelector;
using Game::Morvane::Knife::KnifeType;
using KnifeMotion = KnifeRigTest;

// One frame of slack either way: the loop's ends land within a frame.
constexpr float kSlack = 1.5f / 60.0f;

TEST_F(KnifeMotion, CutAndReturnTimesBySpeedOrByDuration) {
    struct Case {
        // The return is a tenth faster by speed but a tenth longer by duration: 3 units at 3.3 a
        // second take 0.91 s, while a duration of 3 s becomes 3.3 s.
        bool speedBased;
        float amount;
        float cut, back;  // seconds, the short cut is 3 units long
    };
    for (Case c : {Case{true, 3, 1.0f, 3 / 3.3f}, Case{true, 1.5f, 2.0f, 3 / 1.65f},
                   Case{false, 3, 3.0f, 3.3f}, Case{false, 0.5f, 0.5f, 0.55f}}) {
        Restart();
        // Restart renews the game, but the journal belongs to the fixture and would keep the
        // previous case's entries.
        journal.clear();
        settings.knifeControllerData.speedBased = c.speedBased;
        // Both fields get the same amount, and speedBased decides which of them counts.
        settings.knifeControllerData.knifeTweenSpeed = c.amount;
        settings.knifeControllerData.knifeTweenDuration = c.amount;
        MakeKnife();
        auto [first, cut] = Next();
        EXPECT_EQ(first, "end");
        EXPECT_NEAR(cut, c.cut, kSlack) << c.speedBased << " " << c.amount;
        auto [second, back] = Next();
        EXPECT_EQ(second, "start");
        EXPECT_NEAR(back, c.back, kSlack) << c.speedBased << " " << c.amount;
        // The loop goes on, the same again.
        auto [third, again] = Next();
        EXPECT_EQ(third, "end");
        EXPECT_NEAR(again, c.cut, kSlack);
    }
}

TEST_F(KnifeMotion, FirstFrameStandsAtTheShortStartAndStartsNothing) {
    auto& knife = MakeKnife();
    // Moved far off on purpose, so that the check proves the first frame puts the knife at the
    // start. The 0.1 allowed covers that frame's own travel, 3 / 60 = 0.05.
    knife.knifeTransform->set_position({9, 9, 9});
    Frames(1);
    EXPECT_TRUE(knife.knifeTween().IsPlaying());
    EXPECT_TRUE(journal.empty()) << "the first loop begins without OnCuttingStart";
    EXPECT_NEAR(knife.knifeTransform->position().z, kShort.z, 0.1f);
}

TEST_F(KnifeMotion, StaysPausedUnlessItMovesAtAwake) {
    auto& knife = MakeKnife(false);
    Seconds(5);
    EXPECT_FALSE(knife.knifeTween().IsPlaying());
    EXPECT_EQ(knife.knifeTransform->position(), kShort);
    EXPECT_TRUE(journal.empty());
}

TEST_F(KnifeMotion, SpeedPurchaseMidCutRescalesTheRunningLoop) {
    auto& knife = MakeKnife();
    Seconds(0.5f);
    // Kept to show that the purchase changes this very loop and does not build a second one.
    engine::Sequence loop = knife.knifeTween();
    float before = knife.knifeTransform->position().z;
    float elapsed = loop.Elapsed(false);
    // The limit is raised so that it cannot stop the purchase.
    Speed().maxUpgradeCount = 100;
    Speed().speedIncreaseAmount = 1;  // every purchase adds 1 to the knife's speed
    Speed().Upgrade();
    EXPECT_TRUE(knife.knifeTween() == loop) << "the same loop, not a new one";
    EXPECT_FLOAT_EQ(loop.timeScale(), Speed().ActiveSpeed());
    EXPECT_FLOAT_EQ(knife.tweenTimeScale, 2);
    EXPECT_FLOAT_EQ(loop.Elapsed(false), elapsed) << "not restarted";
    // Compared exactly, which works because no frame has run since the purchase.
    EXPECT_EQ(knife.knifeTransform->position().z, before);
    // Half a second of cut is left at speed 1: a quarter at speed 2.
    auto [what, took] = Next();
    EXPECT_EQ(what, "end");
    EXPECT_NEAR(took, 0.25f, kSlack);
}

TEST_F(KnifeMotion, SpeedUpFactorTimesTheUpgradesSpeed) {
    auto& knife = MakeKnife();
    Frames(1);
    Speed().speedIncreaseAmount = 0.5f;
    // Two purchases of 0.5 on a base of 1 give 2, and the factor 3 makes the time scale 6.
    Speed().SetUpgradeCount(2);  // active speed 2
    knife.SetSpeedUpValue(3);
    EXPECT_FLOAT_EQ(knife.tweenTimeScale, 6);
    EXPECT_FLOAT_EQ(knife.knifeTween().timeScale(), 6);
    Morvane::Morvane::MorvaneGameManager::Instance()->isSpeedUp = true;
    // The manager's multiplier replaces the 3 set by hand and is not stacked on it: 2 * 2 = 4, not
    // 12.
    knife.SetTweenTimeScaleUpdate();
    EXPECT_FLOAT_EQ(knife.tweenTimeScale, 4) << "the manager's speed-up multiplier, 2";
    knife.SetLongCutTween();
    EXPECT_FLOAT_EQ(knife.knifeTween().timeScale(), 4) << "a new loop takes the stored scale";
}

TEST_F(KnifeMotion, LongCutStartsAtOnceFromTheLongStart) {
    auto& knife = MakeKnife();
    Seconds(0.3f);
    knife.SetKnifeDestination(true);
    // Checked before any frame runs: the knife jumps to the long start and the callback fires
    // within the call itself.
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_EQ(journal[0].first, "start");
    EXPECT_EQ(knife.knifeTransform->position(), kLong);
    // A long cut of 6 units at 3 units a second.
    auto [what, took] = Next();
    EXPECT_EQ(what, "end");
    EXPECT_NEAR(took, 2.0f, kSlack);
}

TEST_F(KnifeMotion, ShortCutStartsOnceTheKnifeIsBackAtTheShortStart) {
    settings.knifeControllerData.speedBased = false;
    auto& knife = MakeKnife();
    Frames(1);
    knife.SetLongCutTween();
    // Drops the "start" written by the long cut, so that the next entry belongs to the move back.
    journal.clear();
    // Neither the Speed upgrade nor the speed-up hurries the move to the short start.
    Speed().speedIncreaseAmount = 1;
    // Three purchases of 1 give speed 4, and the factor 2 makes 8. The move ignores it, but the
    // short loop that follows must run at it.
    Speed().SetUpgradeCount(3);
    knife.SetSpeedUpValue(2);
    knife.SetShortCutTween();
    // The knife jumps to the midpoint, z = (2 + 5) / 2 = 3.5, and travels only the second half,
    // which is why half the duration is expected.
    EXPECT_EQ(knife.knifeTransform->position(), (kShort + kLong) * 0.5f);
    EXPECT_FALSE(knife.knifeTween().IsActive()) << "the long loop is gone";
    auto [what, took] = Next();
    EXPECT_EQ(what, "start");
    EXPECT_NEAR(took, 1.5f, kSlack) << "half the duration, at normal speed";
    EXPECT_NEAR(knife.knifeTransform->position().z, kShort.z, 1e-4f);
    EXPECT_FLOAT_EQ(knife.knifeTween().timeScale(), 8);
}

TEST_F(KnifeMotion, ANewPathDuringTheMoveToTheShortStartStartsOver) {
    auto& knife = MakeKnife();
    Frames(1);
    knife.SetShortCutTween();
    Seconds(0.2f);
    // Holds the first move's handle, since the next call replaces the one the controller returns.
    engine::Tween first = knife.knifeRepositionTween();
    knife.SetShortCutTween();
    EXPECT_FALSE(first.IsActive());
    EXPECT_EQ(knife.knifeTransform->position(), (kShort + kLong) * 0.5f);
    knife.SetLongCutTween();
    EXPECT_FALSE(knife.knifeRepositionTween().IsActive());
    // Three seconds lie past the end of the long cut (6 / 3 = 2 s) but before its return is done
    // (6 / 3.3 = 1.8 s more), so the loop cannot add a second start.
    Seconds(3);
    int starts = 0;
    for (const auto& [what, at] : journal) {
        starts += what == "start" ? 1 : 0;
    }
    EXPECT_EQ(starts, 1) << "only the long cut started; the killed move called nothing";
}

class KnifeLooks : public test_support::GameFixture {
  protected:
    KnifeGfxSelector& Make(KnifeType first) {
        engine::GameObject* root = game->CreateObject("Looks");
        // Kept off until all fields are set, so that the selector wakes with its looks in place
        // and applies the first one.
        root->SetActive(false);
        auto* selector = root->AddComponent<KnifeGfxSelector>();
        selector->knifeTypeType = first;
        selector->knifeGfx = game->CreateObject("Knife", root->transform());
        selector->razorGfx = game->CreateObject("Razor", root->transform());
        selector->cleaverGfx = game->CreateObject("Cleaver", root->transform());
        engine::GameObject* exact = game->CreateObject("Exact", root->transform());
        selector->exactKnifeRenderer = exact->AddComponent<engine::MeshRenderer>();
        root->SetActive(true);
        return *selector;
    }
    // Joins the names of the active looks in a fixed order, so an empty string means none is shown
    // and "KnifeCleaver" means two are.
    static std::string Shown(const KnifeGfxSelector& s) {
        std::string shown;
        for (const auto& look : {s.knifeGfx, s.razorGfx, s.cleaverGfx}) {
            if (look->activeSelf()) {
                shown += look->name();
            }
        }
        return shown;
    }
};

TEST_F(KnifeLooks, OneLookAtATimeAndTheExactRendererNever) {
    KnifeGfxSelector& looks = Make(KnifeType::Razor);
    EXPECT_EQ(Shown(looks), "Razor");
    EXPECT_FALSE(looks.exactKnifeRenderer->enabled());
    looks.SetGfx(KnifeType::Cleaver);
    EXPECT_EQ(Shown(looks), "Cleaver");
    // The look already shown: nothing is touched, not even a look switched on by hand.
    looks.knifeGfx->SetActive(true);
    // Asking for the current look returns early; a full pass would have hidden the knife that was
    // switched on by hand.
    looks.SetGfx(KnifeType::Cleaver);
    EXPECT_EQ(Shown(looks), "KnifeCleaver");
}

TEST_F(KnifeLooks, ALookOutsideTheThreeFailsWithEveryLookHidden) {
    KnifeGfxSelector& looks = Make(KnifeType::Knife);
    // Written straight into the field so that KnifeOpener meets a value outside the enum. It hides
    // the looks before it throws, so none is left showing.
    looks.knifeTypeType = static_cast<KnifeType>(3);
    EXPECT_THROW(looks.KnifeOpener(), std::out_of_range);
    EXPECT_EQ(Shown(looks), "");
}

TEST_F(KnifeMotion, TheControllerPicksTheLookByTheBarsWidth) {
    auto& knife = MakeKnife();
    // The selector gets no look objects, because only the chosen type is compared here.
    engine::GameObject* root = game->CreateObject("Looks");
    auto* looks = root->AddComponent<KnifeGfxSelector>();
    knife.knifeGfxSelector = looks;
    knife.SetKnifeGfx(false);
    EXPECT_EQ(looks->knifeTypeType, KnifeType::Razor);
    knife.SetKnifeGfx(true);
    EXPECT_EQ(looks->knifeTypeType, KnifeType::Knife);
}

}  // namespace
}  // namespace cutting_test
