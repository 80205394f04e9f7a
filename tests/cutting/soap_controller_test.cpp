/*
 * Follows a bar in its slot from creation through cutting to its replacement. A slice is finished
 * by CutAll, and the knife's return, OnCutStart, then turns that into a rise, so the tests call
 * them in that order and let time run. The bar's own slices raise it for real, while the perfect
 * slice and the recycled ones after it scroll the skin and bring a fresh slice from the shared
 * pool. Clear moves the bar from soap to exSoap, where it waits until a pass over the next bar
 * destroys it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "cutting/camera/camera_manager.h"
#include "cutting/knife/knife_controller.h"
#include "cutting/knife/knife_gfx_selector.h"
#include "cutting/morvane_game_manager.h"
#include "soap_rig.h"

namespace cutting_test {
namespace {

class SoapController : public SoapRigTest {
  protected:
    // A bar of three own slices at 2.0, 1.5 and 1.0 and the perfect slice at 0.5.
    MVSoapController& Standing() {
        // The gaps are all 0.5 (2.0 to 1.5, 1.5 to 1.0, 1.0 to 0.5), so three real rises end at
        // height 1.5.
        MVSoapController& slot = MakeSlot(BarTemplate({2.0f, 1.5f, 1.0f}, 0.5f));
        slot.CreateSoap(false, false, {});
        Frames(1);
        return slot;
    }
    // The open slice is cut through, then the knife comes back by, then the moves end.
    static MVSoapPiecesParentBase* OpenSlice(MVSoapController& slot) {
        // Searched in the order the knife meets them: own slices, perfect slice, recycled slice.
        // The result is null when none is open, and the recycled slice itself may still be null
        // early on.
        for (const auto& slice : slot.soap->singleUseSlices) {
            if (slice->canCut && !slice->cleaned) {
                return slice.get();
            }
        }
        if (slot.soap->perfectSlice->canCut && !slot.soap->perfectSlice->cleaned) {
            return slot.soap->perfectSlice.get();
        }
        auto* recycled = slot.reusableSliceParent();
        return recycled && recycled->canCut && !recycled->cleaned ? recycled : nullptr;
    }
    void CutAndPass(MVSoapController& slot) {
        MVSoapPiecesParentBase* open = OpenSlice(slot);
        // A failed assertion leaves only this helper, so the calling test carries on with its own
        // checks.
        ASSERT_NE(open, nullptr);
        CutAll(*open);
        slot.OnCutStart();
        // Long enough for a rise, which lasts 0.25 s at normal speed.
        Seconds(0.3f);
    }
    static float Height(MVSoapController& slot) { return slot.SoapTransform()->localPosition().y; }
};

TEST_F(SoapController, EachOwnSliceRaisesTheBarByTheGapBelowIt) {
    MVSoapController& slot = Standing();
    EXPECT_TRUE(slot.soap->singleUseSlices[0]->canCut);
    EXPECT_FALSE(slot.soap->singleUseSlices[1]->canCut);
    for (int i = 1; i <= 3; ++i) {
        CutAndPass(slot);
        EXPECT_NEAR(Height(slot), 0.5f * static_cast<float>(i), 1e-4f) << i;
        EXPECT_EQ(slot.riseCount(), i);
    }
    EXPECT_TRUE(slot.soap->perfectSlice->canCut) << "after the own slices, the perfect slice";
    // The perfect slice brings a virtual rise: the bar stays, its body slides, its skin scrolls.
    float offset = slot.soap->soapMaterial->mainTextureOffset().y;
    CutAndPass(slot);
    EXPECT_NEAR(Height(slot), 1.5f, 1e-4f);
    EXPECT_EQ(slot.soap->bottomSoapTransform->localPosition(),
              slot.soap->soapDownTransform->localPosition());
    EXPECT_NEAR(slot.soap->soapMaterial->mainTextureOffset().y, offset - 0.12f, 1e-6f);
    auto* recycled = slot.reusableSliceParent();
    ASSERT_NE(recycled, nullptr);
    EXPECT_TRUE(recycled->gameObject()->activeSelf());
    EXPECT_TRUE(recycled->canCut);
    // The fresh slice stands in the perfect slice's place under the bar, so the knife finds it at
    // the same height each time.
    EXPECT_EQ(recycled->transform()->parent(), slot.SoapTransform());
    EXPECT_EQ(recycled->transform()->localPosition(),
              slot.soap->perfectSlice->transform()->localPosition());
}

TEST_F(SoapController, NoPassNoRiseAndAPassWithNothingCutRaisesNothing) {
    MVSoapController& slot = Standing();
    CutAll(*slot.soap->singleUseSlices[0]);
    Seconds(1);
    EXPECT_EQ(Height(slot), 0) << "the bar waits for the knife's return";
    slot.OnCutStart();
    // The second pass finds no newly finished slice; counting it would lift the bar to 1.0 instead
    // of 0.5.
    slot.OnCutStart();
    Seconds(0.5f);
    EXPECT_NEAR(Height(slot), 0.5f, 1e-4f) << "one rise per finished slice";
}

TEST_F(SoapController, EveryRecycledSliceBringsOneVirtualRiseAndOneFreshSlice) {
    MVSoapController& slot = Standing();
    // Three own slices and the perfect one, which leaves the first recycled slice standing.
    for (int i = 0; i < 4; ++i) {
        CutAndPass(slot);
    }
    std::set<const void*> used{slot.reusableSliceParent()};
    float offset = slot.soap->soapMaterial->mainTextureOffset().y;
    // Five passes take about 1.5 s, well under the nine seconds a finished slice stays on, so each
    // one needs another copy: with the first, six in use. The offset falls by 0.12 a pass, 0.6 in
    // all.
    for (int i = 1; i <= 5; ++i) {
        auto* before = slot.reusableSliceParent();
        CutAndPass(slot);
        auto* after = slot.reusableSliceParent();
        EXPECT_NE(after, before) << "the finished one is still on for nine seconds";
        used.insert(after);
        EXPECT_NEAR(slot.soap->soapMaterial->mainTextureOffset().y, offset - 0.12f * i, 1e-5f);
    }
    EXPECT_EQ(slot.soap->poolsReusableSlices().size(), used.size());
    EXPECT_NEAR(Height(slot), 1.5f, 1e-4f);
    // Once a finished slice has switched itself off, the pool hands it out again.
    Seconds(9.5f);
    CutAndPass(slot);
    EXPECT_TRUE(used.count(slot.reusableSliceParent()) == 1);
}

TEST_F(SoapController, TheSpeedUpScalesRisesAndTheirSlicesNotTheUpgrade) {
    MVSoapController& slot = Standing();
    CutAll(*slot.soap->singleUseSlices[0]);
    slot.OnCutStart();
    slot.SetSpeedUpValue(2);
    EXPECT_FLOAT_EQ(slot.riseSoapTween().timeScale(), 2) << "a running rise takes it at once";
    // At double speed the 0.25 s rise needs 0.125 s, so 0.15 s is enough; at normal speed the bar
    // would still be moving.
    Seconds(0.15f);
    EXPECT_NEAR(Height(slot), 0.5f, 1e-4f) << "0.25 s of rise at double speed";
    CutAll(*slot.soap->singleUseSlices[1]);
    slot.OnCutStart();
    EXPECT_FLOAT_EQ(slot.riseSoapTween().timeScale(), 2) << "and so does a new one";
    slot.SetSpeedUpValue(1);
    EXPECT_FLOAT_EQ(slot.riseSoapTween().timeScale(), 1);
    EXPECT_FLOAT_EQ(slot.activeSoapRiseSpeed(), 1);
}

TEST_F(SoapController, AnAddedBarRisesFromTenBelowInHalfASecond) {
    MVSoapController& slot = MakeSlot(BarTemplate({0}, -0.1f));
    // The first flag asks for the entrance from below. Standing passes false and has its bar at
    // height 0 straight away.
    slot.CreateSoap(true, false, {});
    EXPECT_EQ(Height(slot), -10);
    EXPECT_TRUE(slot.gameObject()->activeSelf()) << "the slot is switched on";
    Seconds(0.25f);
    EXPECT_GT(Height(slot), -10);
    EXPECT_LT(Height(slot), 0);
    Seconds(0.3f);
    EXPECT_EQ(Height(slot), 0);
}

TEST_F(SoapController, AMergedBarGrowsAtTheMergePointThenTravelsHome) {
    engine::GameObject* rig = game->CreateObject("KnifeRig");
    // The rig stays off: the knife controller is here only to lead the slot to the looks whose
    // type is checked below.
    rig->SetActive(false);
    auto* knife = rig->AddComponent<Morvane::Morvane::Knife::KnifeController>();
    auto* looks =
        game->CreateObject("Looks")->AddComponent<Game::Morvane::Knife::KnifeGfxSelector>();
    knife->knifeGfxSelector = looks;
    Morvane::Morvane::MorvaneGameManager::Instance()->knifeController = knife;
    std::vector<Core::CameraCode> cameras;
    Core::VN_CameraSystem_CameraManager::Instance()->CameraChanged.AddListener(
        [&](Core::CameraCode code) { cameras.push_back(code); });

    // The slot's home is (2, 0, 3) and the bars met at (1, 0, 1), so growing in place and
    // travelling home can be told apart by position.
    MVSoapController& slot = MakeSlot(BarTemplate({0}, -0.1f), 0, {2, 0, 3});
    slot.CreateSoap(true, true, {1, 0, 1});
    engine::Transform& bar = *slot.SoapTransform();
    EXPECT_EQ(bar.position(), (engine::Vec3{1, 0, 1}));
    EXPECT_EQ(bar.localScale(), (engine::Vec3{0.7f, 1, 0.7f}));
    // The checks sit either side of the turning points: at 0.45 s the bar still grows, at 0.52 s
    // it is full size and has told the camera, and at 1.04 s it is home.
    Seconds(0.45f);
    EXPECT_EQ(bar.position(), (engine::Vec3{1, 0, 1})) << "grows where the bars met";
    EXPECT_TRUE(cameras.empty());
    Seconds(0.07f);
    EXPECT_EQ(bar.localScale(), engine::Vec3::One());
    ASSERT_EQ(cameras.size(), 1u) << "the camera goes back to Main as the bar sets off";
    EXPECT_EQ(cameras[0], Core::CameraCode::Main);
    EXPECT_EQ(looks->knifeTypeType, Game::Morvane::Knife::KnifeType::Knife);
    Seconds(0.52f);
    EXPECT_EQ(bar.localPosition(), engine::Vec3{});
    EXPECT_EQ(looks->knifeTypeType, Game::Morvane::Knife::KnifeType::Razor)
        << "the narrow knife once the bar is home";
}

TEST_F(SoapController, AMergedBarCutOnItsWayHomeKeepsItsRise) {
    MVSoapController& slot = MakeSlot(BarTemplate({2.0f, 1.5f, 1.0f}, 0.5f), 0, {2, 0, 3});
    slot.CreateSoap(true, true, {1, 0, 1});
    Seconds(0.6f);  // grown, now travelling home
    CutAll(*slot.soap->singleUseSlices[0]);
    // The rise starts while the journey is still running. Both move the same transform, so the
    // journey must leave the height to the rise or the 0.5 would be lost.
    slot.OnCutStart();
    Seconds(1);
    EXPECT_EQ(slot.SoapTransform()->localPosition().x, 0);
    EXPECT_NEAR(Height(slot), 0.5f, 1e-4f) << "the next slice stands where the first stood";
}

TEST_F(SoapController, TheMergeMoveSwingsBackThenMeetsTheOthers) {
    MVSoapController& slot = MakeSlot(BarTemplate({0}, -0.1f), 0, {2, 0.5f, 0});
    slot.CreateSoap(false, false, {});
    bool arrived = false;
    // From x = 2 towards x = 0 the distance is 2, so the swing back goes half of that the other
    // way, to x = 3. The 9 is there to show that the target's height is ignored.
    slot.MergeMove({0, 9, 0}, [&] { arrived = true; });
    Seconds(0.13f);
    EXPECT_NEAR(slot.SoapTransform()->position().x, 3, 1e-3f) << "half as far the other way";
    EXPECT_FALSE(arrived);
    Seconds(0.13f);
    EXPECT_TRUE(arrived);
    EXPECT_EQ(slot.SoapTransform()->position(), (engine::Vec3{0, 0.5f, 0})) << "at its own height";
}

TEST_F(SoapController, AClearedSlotIgnoresTheKnifeAndItsOldBarWaitsForTheNext) {
    MVSoapController& slot = Standing();
    for (int i = 0; i < 5; ++i) {
        CutAndPass(slot);
    }
    MVSoap* old = slot.soap.get();
    // Copied, not referenced, because the list belongs to the bar that is destroyed further down.
    // Five passes cover three own slices, the perfect one and one recycled slice.
    std::vector<engine::Ref<engine::GameObject>> recycled = old->poolsReusableSlices();
    ASSERT_FALSE(recycled.empty());
    slot.Clear();
    EXPECT_FALSE(slot.gameObject()->activeSelf());
    EXPECT_EQ(slot.exSoap.get(), old);
    EXPECT_FALSE(old->gameObject()->activeSelf());
    slot.OnCutStart();
    Frames(1);
    EXPECT_EQ(slot.exSoap.get(), old) << "an empty slot does nothing on a pass";
    slot.soapControllerData = assets.back().get();
    // A new bar has to stand in the slot before a pass will destroy the old one; the pass above,
    // over the empty slot, left it alone.
    slot.CreateSoap(true, false, {});
    slot.OnCutStart();
    Frames(1);
    EXPECT_FALSE(slot.exSoap);
    for (const auto& slice : recycled) {
        ASSERT_TRUE(slice) << "recycled slices outlive their bar";
        EXPECT_FALSE(slice->activeSelf());
        EXPECT_EQ(slice->transform()->parent(), PoolSystem::MVObjectsPool::Instance()->transform());
    }
}

TEST_F(SoapController, FinishedOwnSlicesStayWhereTheyLieAsTheBarRisesAndGoWithIt) {
    MVSoapController& slot = Standing();
    MVSoapPiecesParentBase& first = *slot.soap->singleUseSlices[0];
    MVSoapPiecesParentBase& second = *slot.soap->singleUseSlices[1];
    engine::Vec3 lies = first.transform()->position();
    CutAndPass(slot);
    // A finished slice moves from the bar to the slot, which does not rise, and so keeps its place
    // in the world.
    EXPECT_EQ(first.transform()->parent(), slot.transform());
    EXPECT_EQ(second.transform()->parent(), slot.SoapTransform()) << "not finished yet";
    CutAndPass(slot);
    CutAndPass(slot);
    EXPECT_NEAR(Height(slot), 1.5f, 1e-4f) << "the rises keep their gaps";
    EXPECT_EQ(first.transform()->position(), lies) << "not lifted by the rises";

    slot.Clear();
    EXPECT_FALSE(first.gameObject()->activeSelf()) << "switched off with its bar";
    // The slice is no longer a child of the bar, so destroying the bar's object alone would not
    // take it along; the reference turns false once it is gone.
    engine::Ref<engine::GameObject> lying(second.gameObject());
    slot.exSoap->DestroySoap();
    Frames(1);
    EXPECT_FALSE(lying) << "destroyed with its bar";
}

TEST_F(SoapController, ASliceTakenByAnotherBarStaysWithIt) {
    engine::PrefabPtr templ = BarTemplate({0}, -0.1f);
    MVSoapController& first = MakeSlot(templ, 0);
    MVSoapController& second = MakeSlot(templ, 1, {3, 0, 0});
    first.CreateSoap(false, false, {});
    second.CreateSoap(false, false, {});
    Frames(1);
    // One own slice, the perfect one and one recycled slice, after which a second recycled slice
    // stands on the first bar.
    for (int i = 0; i < 3; ++i) {
        CutAndPass(first);
    }
    // The first bar is cleared while a recycled slice stands on it: the pool sees it as free.
    first.Clear();
    for (int i = 0; i < 3; ++i) {
        CutAndPass(second);
    }
    engine::GameObject* taken = second.reusableSliceParent()->gameObject();
    EXPECT_TRUE(taken->activeInHierarchy());
    first.soapControllerData = assets.front().get();
    first.CreateSoap(false, false, {});
    // The old bar once used slices that the pool has since lent to the second slot, so its
    // clean-up must not take back what now stands elsewhere.
    first.OnCutStart();  // destroys the old bar
    Frames(1);
    EXPECT_TRUE(taken->activeInHierarchy()) << "the old bar leaves the other bar's slice alone";
    EXPECT_EQ(taken->transform()->parent(), second.SoapTransform());
}

}  // namespace
}  // namespace cutting_test
