/*
 * Checks how a slice of soap pieces is cut, paid for, finished, reset and switched off. The tests
 * call CutPiece on a slice's own colliders, and each payment comes back as a coin event that
 * Collected stores in order. Whatever needs time, such as the pop-up or the delayed switch-off, is
 * reached by stepping the game with Frames or Seconds. A slice reads its lists and flags when it
 * is switched on, so slices are filled while off and enabled last.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "economy/decimal_money_controller.h"
#include "foundation/events/coin_events.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/physics/physics_world.h"
#include "soap_rig.h"

namespace cutting_test {
namespace {

using Core::Events::VN_Events_Coin_CoinCollectEvent;

// What the pieces sent, in order.
class Collected {
  public:
    // The event keeps a pointer to this object, so the destructor has to unsubscribe the same
    // object and method pair; otherwise a later event would call into a dead object.
    Collected() { VN_Events_Coin_CoinCollectEvent::Subscribe(this, &Collected::On); }
    ~Collected() { VN_Events_Coin_CoinCollectEvent::Unsubscribe(this, &Collected::On); }
    // Both lists grow together, so one index means one payment. Payments of 0 coins are stored
    // too, which lets the size of `amounts` count paid pieces rather than coins.
    void On(engine::Vec3 at, int coins) {
        amounts.push_back(coins);
        places.push_back(at);
    }
    std::vector<int> amounts;
    std::vector<engine::Vec3> places;
};

class SoapPieces : public SoapRigTest {
  protected:
    // Refers to the game's shared upgrade data, not a copy, so writes through it change what
    // pieces pay. The cast is unchecked and relies on the Income entry being an IncomeUpgradeData.
    Game::Morvane::IncomeUpgradeData& Income() {
        return static_cast<Game::Morvane::IncomeUpgradeData&>(
            *MorvaneDataSo::GetUpgradeDataByType(Morvane::UpgradeType::Income));
    }
    // Every piece pays `income` coins times the level's price.
    void PayPerPiece(float income) {
        // With the increase amount at zero the base stands alone and pay can be worked by hand: an
        // income of 0.4 at a price of 1 is 0.4 coin a piece.
        Income().baseIncome = income;
        Income().incomeIncreaseAmount = 0;
        Income().incomeExtraIncreaseAmount.customEase = engine::KeyframedCurve::Flat(0, 0, 100);
    }
    // A member of the derived fixture is destroyed before those of its bases, so it unsubscribes
    // first.
    Collected collected;
};

// A slice is finished once the cut count reaches the piece count less two. For 20 pieces that is
// 18: after 17 cuts it is still open, and the next one sets `cleaned` and calls the listeners.
TEST_F(SoapPieces, ASliceOfTwentyFinishesAtItsEighteenthPiece) {
    auto& slice = MakeSlice(20);
    int finished = 0;
    slice.OnSoapSlicesCut.AddListener([&] { ++finished; });
    for (int i = 0; i < 17; ++i) {
        slice.CutPiece(*slice.soapPiecesColliders[static_cast<std::size_t>(i)]);
    }
    EXPECT_FALSE(slice.cleaned);
    EXPECT_EQ(finished, 0);
    slice.CutPiece(*slice.soapPiecesColliders[17]);
    EXPECT_TRUE(slice.cleaned);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(collected.amounts.size(), 18u);
    // The last two fall unpaid, yet stay cuttable while the slice is on.
    for (std::size_t i = 18; i < 20; ++i) {
        // Finishing freed these two bodies without cutting them, so they sent no event and kept
        // their place on the cuttable layer.
        auto& last = *slice.soapPiecesColliders[i];
        EXPECT_FALSE(slice.soapPiecesRigidbodies[i]->isKinematic());
        EXPECT_TRUE(slice.IsUncut(last));
        EXPECT_EQ(last.gameObject()->layer(), 8);
    }
    // A cut after the finish still pays, 18 + 1 = 19 events, but must not call the listeners
    // again.
    slice.CutPiece(*slice.soapPiecesColliders[19]);
    EXPECT_EQ(collected.amounts.size(), 19u);
    EXPECT_EQ(finished, 1) << "told once";
}

TEST_F(SoapPieces, TinySlicesFinishOnTheFirstCallEvenIfItCutsNothing) {
    // The count less two gives -2, -1 and 0, and zero cuts already reach each of them. The
    // collider belongs to no slice, so the finish check has to run even when CutPiece finds
    // nothing to cut.
    for (int count : {0, 1, 2}) {
        auto& slice = MakeSlice(count);
        engine::GameObject* stranger = game->CreateObject("Stranger");
        auto* other = stranger->AddComponent<engine::BoxCollider>();
        slice.CutPiece(*other);
        EXPECT_TRUE(slice.cleaned) << count;
        EXPECT_TRUE(collected.amounts.empty());
    }
}

TEST_F(SoapPieces, AClosedSliceCutsNothingButMayStillFinish) {
    // Five pieces need three cuts, and a closed slice counts none, so it stays unfinished however
    // often it is asked.
    auto& closed = MakeSlice(5, false);
    CutAll(closed);
    EXPECT_EQ(closed.cutSoapPiecesCount, 0);
    EXPECT_FALSE(closed.cleaned);
    EXPECT_TRUE(closed.soapPiecesRigidbodies[0]->isKinematic());
    auto& tiny = MakeSlice(2, false);
    tiny.CutPiece(*tiny.soapPiecesColliders[0]);
    EXPECT_TRUE(tiny.cleaned) << "0 cut >= 2 - 2";
    EXPECT_TRUE(collected.amounts.empty());
}

TEST_F(SoapPieces, APieceIsPaidOnceAtItsOwnPlace) {
    PayPerPiece(1);
    auto& slice = MakeSlice(6);
    // Away from the origin, the world place differs from the local one: piece 2 sits at x 0.2 in
    // the slice and so at about (3.2, 2, 1) in the world.
    slice.transform()->set_position({3, 2, 1});
    auto& piece = *slice.soapPiecesColliders[2];
    // Read before the cut, because the cut sets the piece moving.
    engine::Vec3 at = piece.transform()->position();
    slice.CutPiece(piece);
    // The repeat must change nothing: one payment, one counted cut.
    slice.CutPiece(piece);
    ASSERT_EQ(collected.amounts, std::vector<int>{1});
    EXPECT_EQ(collected.places[0], at);
    EXPECT_EQ(slice.cutSoapPiecesCount, 1);
    EXPECT_EQ(piece.gameObject()->layer(), 0) << "moved to the layer of cut pieces";
    EXPECT_FALSE(slice.soapPiecesRigidbodies[2]->isKinematic());
}

TEST_F(SoapPieces, PriceByLevelFromTheTableElseOne) {
    MorvaneDataSo::MorvanesData().piecesPriceData._piecesPrice = {0.5f, 2, 7};
    auto& slice = MakeSlice(4);
    struct Case {
        int level;
        float price;
    };
    // Levels count from 1, so level 1 reads entry 0 and level 3 the last entry. Level 4 lies past
    // the table and level 0 before it; both fall back to a price of 1.
    for (Case c : {Case{1, 0.5f}, Case{2, 2}, Case{3, 7}, Case{4, 1}, Case{0, 1}}) {
        slice.SetSoapLevel(c.level);
        EXPECT_FLOAT_EQ(slice.pricePerPiece(), c.price) << c.level;
    }
}

// The remainder belongs to no single slice. At 0.4 a piece the first slice runs 0.4, 0.8, 1.2,
// paying 0, 0, 1 and leaving 0.2; the second goes on with 0.6, 1.0, 0.4, 0.8, paying 0, 1, 0, 0.
TEST_F(SoapPieces, FractionsOfACoinCarryAcrossPiecesAndSlices) {
    MorvaneDataSo::MorvanesData().piecesPriceData._piecesPrice = {1};
    PayPerPiece(0.4f);
    auto& first = MakeSlice(10);
    auto& second = MakeSlice(10);
    first.SetSoapLevel(1);
    second.SetSoapLevel(1);
    for (int i = 0; i < 3; ++i) {
        first.CutPiece(*first.soapPiecesColliders[static_cast<std::size_t>(i)]);
    }
    for (int i = 0; i < 4; ++i) {
        second.CutPiece(*second.soapPiecesColliders[static_cast<std::size_t>(i)]);
    }
    EXPECT_EQ(collected.amounts, (std::vector<int>{0, 0, 1, 0, 1, 0, 0}));
}

TEST_F(SoapPieces, ACutPiecePopsUpThenFalls) {
    // As in the scene, cut pieces fall through the uncut ones.
    game->Subsystem<engine::PhysicsWorld>().IgnoreLayerCollision(0, 8);
    auto& slice = MakeSlice(6);
    auto& body = *slice.soapPiecesRigidbodies[0];
    // Asked for before the cut, so the height reached can be compared with it. The sideways part
    // stays within a disc of radius 0.04, with a little slack for float rounding.
    engine::Vec3 offset = slice.PopUpOffset(body);
    EXPECT_GE(offset.y, 0.175f);
    EXPECT_LE(offset.y, 0.375f);
    EXPECT_LE(std::hypot(offset.x, offset.z), 0.04f + 1e-6f);
    float start = body.transform()->position().y;
    slice.CutPiece(*slice.soapPiecesColliders[0]);
    // Five frames are 0.083 s, just short of the full pop-up, so the piece is measured near its
    // top before it starts to fall.
    Frames(5);  // the pop-up lasts 0.085 s
    float top = body.transform()->position().y;
    EXPECT_NEAR(top, start + offset.y, 0.05f);
    Seconds(0.5f);
    EXPECT_LT(body.transform()->position().y, top - 0.3f) << "falling under gravity";
}

TEST_F(SoapPieces, AReusedSliceKeepsItsPopUpsAndPutsItsPiecesBack) {
    auto& slice = MakeSlice<MvReuseableSoapPiecesParent>(4);
    // The slice gets only a raw pointer to this data, so the local owner has to live until the
    // slice has been switched on again and has read it.
    auto positions = std::make_shared<Morvane::Morvane::Soap::MVSoapPiecesPositionDataSO>();
    for (const auto& collider : slice.soapPiecesColliders) {
        // Taken while the pieces are still in their row, as the places they must return to.
        positions->positions.push_back({collider->transform()->localPosition(), {}, {1, 1, 1}});
    }
    slice.piecesPositionData = positions.get();
    std::vector<engine::Vec3> offsets;
    for (const auto& body : slice.soapPiecesRigidbodies) {
        offsets.push_back(slice.PopUpOffset(*body));
    }
    CutAll(slice);
    Seconds(0.5f);
    ASSERT_TRUE(slice.cleaned);
    // Going off and on again is one round of reuse. It has to undo the finish, the count, the
    // layers, the bodies and the places, while the pop-up offsets stay the same as before.
    slice.gameObject()->SetActive(false);
    slice.gameObject()->SetActive(true);
    EXPECT_FALSE(slice.cleaned);
    EXPECT_EQ(slice.cutSoapPiecesCount, 0);
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        const auto& body = slice.soapPiecesRigidbodies[i];
        EXPECT_EQ(slice.PopUpOffset(*body), offsets[i]);
        EXPECT_TRUE(body->isKinematic());
        EXPECT_EQ(body->gameObject()->layer(), 8);
        EXPECT_EQ(body->transform()->localPosition(), positions->positions[i].localPosition);
        EXPECT_TRUE(slice.IsUncut(*slice.soapPiecesColliders[i]));
    }
}

// A slice switched on again after its lists changed (pieces listed the other way round, one of
// them destroyed) finds its pieces at their places in the lists as they are now.
TEST_F(SoapPieces, ASliceSwitchedOnAgainReadsItsListsAsTheyAreNow) {
    auto& slice = MakeSlice(4);
    slice.gameObject()->SetActive(false);
    // Both lists are turned round alike, so a collider and its body still share an index.
    std::reverse(slice.soapPiecesColliders.begin(), slice.soapPiecesColliders.end());
    std::reverse(slice.soapPiecesRigidbodies.begin(), slice.soapPiecesRigidbodies.end());
    engine::GameObject* gone = slice.soapPiecesColliders[1]->gameObject();
    game->Destroy(gone);
    // Gives the destruction time to take effect before the slice is switched on and counts what is
    // left.
    Seconds(0.1f);
    slice.gameObject()->SetActive(true);
    EXPECT_EQ(slice.soapPiecesCount, 3);
    engine::Rigidbody& first = *slice.soapPiecesRigidbodies[0];
    engine::Vec3 at = first.position();
    slice.CutPiece(*slice.soapPiecesColliders[0]);
    ASSERT_EQ(collected.places.size(), 1u);
    EXPECT_EQ(collected.places[0], at) << "paid at the piece now listed first";
    EXPECT_FALSE(first.isKinematic());
    EXPECT_FALSE(slice.IsUncut(*slice.soapPiecesColliders[0]));
    EXPECT_TRUE(slice.IsUncut(*slice.soapPiecesColliders[2]));
}

TEST_F(SoapPieces, TheFirstEnablingOfAFreshReusableSliceLeavesItAsItIs) {
    engine::GameObject* object = game->CreateObject("Slice");
    object->SetActive(false);
    auto* slice = object->AddComponent<MvReuseableSoapPiecesParent>();
    AddPieces(*object, *slice, 3);
    // The flag makes the first enabling skip the reset. The two settings after it are ones a reset
    // would undo, so finding them unchanged proves that none ran.
    slice->_willWorkFirstTime = true;
    slice->cleaned = true;
    slice->soapPiecesRigidbodies[0]->set_isKinematic(false);
    object->SetActive(true);
    EXPECT_FALSE(slice->_willWorkFirstTime);
    EXPECT_TRUE(slice->cleaned) << "nothing reset the first time";
    EXPECT_FALSE(slice->soapPiecesRigidbodies[0]->isKinematic());
}

TEST_F(SoapPieces, UnequalListsAreReportedAndLeaveNothingToCut) {
    // Has to exist before the slice is switched on, since the message is logged during that step.
    engine::log::Capture log;
    engine::GameObject* object = game->CreateObject("Slice");
    object->SetActive(false);
    auto* slice = object->AddComponent<MVSingleUseSoapPiecesParentBase>();
    AddPieces(*object, *slice, 3);
    slice->soapPiecesRigidbodies.pop_back();
    // Opened on purpose, so that the empty result comes from the unequal lists and not from a
    // closed slice.
    slice->canCut = true;
    object->SetActive(true);
    EXPECT_TRUE(log.Contains("Cut Soap Colliders and Rigidbodies are not the same count"));
    EXPECT_EQ(slice->soapPiecesCount, 0);
    EXPECT_FALSE(slice->IsUncut(*slice->soapPiecesColliders[0]));
}

TEST_F(SoapPieces, PiecesAreFoundInTheHierarchyWhenNotListed) {
    engine::GameObject* object = game->CreateObject("Slice");
    object->SetActive(false);
    auto* slice = object->AddComponent<MVSingleUseSoapPiecesParentBase>();
    AddPieces(*object, *slice, 4);
    // Only the lists are emptied; the pieces remain children of the slice, where enabling looks
    // for them. One of the four is off, which leaves three.
    slice->soapPiecesRigidbodies.clear();
    slice->soapPiecesColliders.clear();
    object->transform()->GetChild(1)->gameObject()->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(slice->soapPiecesCount, 3) << "switched-off pieces are not collected";
    EXPECT_EQ(slice->soapPiecesColliders.size(), 3u);
}

TEST_F(SoapPieces, AFinishedSliceSwitchesOffNineRealSecondsLater) {
    auto& slice = MakeSlice(3);
    // At quarter speed a timer on game time would need 36 real seconds. Looking at 8.9 s and again
    // at 9.1 s shows that it runs on real time.
    engine::Time::set_timeScale(0.25f);
    CutAll(slice);
    ASSERT_TRUE(slice.cleaned);
    Seconds(8.9f);
    EXPECT_TRUE(slice.gameObject()->activeSelf());
    Seconds(0.2f);
    EXPECT_FALSE(slice.gameObject()->activeSelf());
}

TEST_F(SoapPieces, ATimerOutlivingItsSliceSwitchesNothingOff) {
    auto& kept = MakeSlice(3);
    auto& gone = MakeSlice(3);
    CutAll(kept);
    CutAll(gone);
    // Fetched before the component is destroyed, because `kept` can't be used afterwards. The
    // surviving object would show it if the timer still acted.
    engine::GameObject* keptObject = kept.gameObject();
    game->Destroy(&kept);  // the component alone: its object stays
    game->Destroy(gone.gameObject());
    Seconds(10);
    EXPECT_TRUE(keptObject->activeSelf());
}

TEST_F(SoapPieces, SwitchingOffDropsTheListenersAndTheTimer) {
    auto& slice = MakeSlice(3);
    int heard = 0;
    slice.OnSoapSlicesCut.AddListener([&] { ++heard; });
    CutAll(slice);
    EXPECT_EQ(heard, 1);
    slice.gameObject()->SetActive(false);
    EXPECT_TRUE(slice.OnSoapSlicesCut.empty());
    EXPECT_FALSE(slice.disableTween().IsActive());
    slice.gameObject()->SetActive(true);
    // Longer than the nine seconds of the switch-off timer, so a timer that had survived would
    // have fired by now.
    Seconds(10);
    EXPECT_TRUE(slice.gameObject()->activeSelf()) << "the killed timer switched nothing off";
}

}  // namespace
}  // namespace cutting_test
