/*
 * Checks how a moving knife turns collider contacts into cut pieces, payments and bar advances.
 * KnifeContact builds the knife by hand and links it to a controller that never runs; the tests
 * invoke that controller's events to switch between cutting and clearing. SweepTo carries the
 * knife along z frame by frame so that contacts come from physics steps, while some tests call
 * OnTriggerEnter directly to fix the exact order. PassTrigger adds a bar and a trigger that the
 * returning knife must cross.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "cutting/knife/knife_controller.h"
#include "cutting/knife/knife_pass_trigger_controller.h"
#include "cutting/knife/mv_knife.h"
#include "cutting/morvane_game_manager.h"
#include "cutting/soap/mv_knife_pass_the_soap_trigger_controller.h"
#include "foundation/events/coin_events.h"
#include "platform/debug.h"
#include "platform/log.h"
#include "platform/physics/physics_world.h"
#include "soap_rig.h"

namespace cutting_test {
namespace {

using Morvane::Morvane::Knife::KnifeController;
using Morvane::Morvane::Knife::MVKnife;
using Morvane::Morvane::Knife::MVKnifeDataSO;

// The knife as the scene has it: a kinematic body whose own thin trigger cuts, a solid blade and
// a tagged clearing collider on children, and a controller (never started) whose callbacks
// the tests invoke.
class KnifeContact : public SoapRigTest {
  protected:
    static constexpr int kKnifeLayer = 9;
    // The angle between two rotations comes from their quaternion dot product: 0.999 gives about
    // 5.1 degrees. The absolute value is needed because q and -q are the same rotation, and the
    // cap at 1 keeps a rounding excess from making acos return NaN.
    static float Degrees(engine::Quat a, engine::Quat b) {
        float dot = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
        return 2 * std::acos(std::min(dot, 1.0f)) * engine::kRadToDeg;
    }
    KnifeContact() {
        // The knife's mask holds layer 8 alone, so a piece moved to another layer must be left
        // uncut.
        contact.knifeData.cutSoapLayer = engine::LayerMask::Only(8);
        contact.knifeData.cutAngle = engine::Quat::Euler({-4, 0, 0});
        contact.knifeData.clearAngle = engine::Quat::Euler({-20, 0, 0});
        // Objects left on the default layer 0 do not collide with those on the cutting layer; the
        // knife, on layer 9, still does.
        game->Subsystem<engine::PhysicsWorld>().IgnoreLayerCollision(0, 8);
        engine::GameObject* rig = game->CreateObject("Rig");
        // Switched off before the controller is added, so that the controller never starts and
        // moves nothing by itself. Its events can still be invoked.
        rig->SetActive(false);
        controller = rig->AddComponent<KnifeController>();
        knifeObject = game->CreateObject("Knife");
        knifeObject->set_layer(kKnifeLayer);
        knifeObject->transform()->set_position({0, 0, -1});
        auto* body = knifeObject->AddComponent<engine::Rigidbody>();
        body->set_isKinematic(true);
        body->set_collisionDetectionMode(engine::CollisionDetectionMode::Continuous);
        auto* edge = knifeObject->AddComponent<engine::BoxCollider>();
        edge->set_size({3, 0.02f, 0.02f});
        edge->set_isTrigger(true);
        engine::GameObject* blade = game->CreateObject("Blade", knifeObject->transform());
        blade->set_layer(kKnifeLayer);
        auto* cutting = blade->AddComponent<engine::BoxCollider>();
        cutting->set_size({3, 0.02f, 0.3f});
        engine::GameObject* clearing = game->CreateObject("Clearing", knifeObject->transform());
        // The pass trigger tells the knife by this tag; a test below removes it to show that the
        // bar then stays.
        clearing->set_tag("Knife");
        clearing->set_layer(kKnifeLayer);
        clearing->transform()->set_localScale({3, 0.3f, 0.02f});
        auto* clearingBox = clearing->AddComponent<engine::BoxCollider>();
        knife = knifeObject->AddComponent<MVKnife>();
        knife->knifeDataSO = &contact;
        knife->horizontalCollider = cutting;
        knife->verticalCollider = clearingBox;
        knife->verticalColliderScale = {3, 0.3f, 0.02f};
        // Knife and controller are linked both ways, and the manager is given the controller,
        // before any frame runs.
        knife->SetKnifeController(controller);
        controller->knife = knife;
        Morvane::Morvane::MorvaneGameManager::Instance()->knifeController = controller;
        Core::Events::VN_Events_Coin_CoinCollectEvent::Subscribe(this, &KnifeContact::Paid);
    }
    // The event is shared and outlives the fixture, so a subscription left behind would call into
    // a destroyed object in the next test.
    ~KnifeContact() override {
        Core::Events::VN_Events_Coin_CoinCollectEvent::Unsubscribe(this, &KnifeContact::Paid);
    }
    // Counts payments, not coins, so six pieces give 6 whatever each is worth.
    void Paid(engine::Vec3, int) { ++paid; }

    // Moves the knife along z to `z`, a little every frame, as the loop does.
    void SweepTo(float z, float step = 0.05f) {
        // From -1 to 1 at 0.05 a frame takes about 40 frames. The clamp shortens the last step so
        // the knife does not overshoot, and the tolerance absorbs rounding from the repeated
        // additions. Two more frames let the last contacts arrive.
        engine::Transform& t = *knifeObject->transform();
        while (std::fabs(t.position().z - z) > 1e-4f) {
            engine::Vec3 p = t.position();
            float dz = std::clamp(z - p.z, -step, step);
            t.set_position({p.x, p.y, p.z + dz});
            Frames(1);
        }
        Frames(2);
    }
    // A row of pieces across the knife's path at z.
    MVSoapPiecesParentBase& SliceAt(float z, int count = 6) {
        auto& slice = MakeSlice(count);
        slice.transform()->set_position({-0.25f, 0, z});
        return slice;
    }

    MVKnifeDataSO contact;
    KnifeController* controller = nullptr;
    engine::GameObject* knifeObject = nullptr;
    MVKnife* knife = nullptr;
    int paid = 0;
};

TEST_F(KnifeContact, CutsWhatItTouchesOnTheCutAndNothingOnTheReturn) {
    auto& ahead = SliceAt(0);
    Frames(1);
    SweepTo(1);
    EXPECT_EQ(ahead.cutSoapPiecesCount, 6);
    EXPECT_EQ(paid, 6);
    // Ends the cut at z = 1, before the second slice exists, so that slice can be met only on the
    // way back.
    controller->OnCuttingEnd.Invoke();
    EXPECT_FALSE(knife->IsKnifeCutting());
    auto& behind = SliceAt(-0.5f);
    Frames(1);
    SweepTo(-1.5f);
    EXPECT_EQ(behind.cutSoapPiecesCount, 0) << "the return cuts nothing";
    EXPECT_EQ(paid, 6);
}

TEST_F(KnifeContact, OnlyPiecesOfASliceOnTheCuttingLayer) {
    auto& slice = SliceAt(0);
    // One of the six pieces leaves the cutting layer, which makes five the expected count.
    slice.soapPiecesColliders[0]->gameObject()->set_layer(3);
    // A collider on the cutting layer with no slice above it: the knife must pass it without
    // paying or failing.
    engine::GameObject* loose = game->CreateObject("Loose");
    loose->set_layer(8);
    loose->transform()->set_position({0.3f, 0, 0.2f});
    loose->AddComponent<engine::Rigidbody>()->set_isKinematic(true);
    loose->AddComponent<engine::BoxCollider>()->set_size({0.1f, 0.1f, 0.1f});
    Frames(1);
    SweepTo(1);
    EXPECT_EQ(slice.cutSoapPiecesCount, 5) << "the piece on another layer stays";
    EXPECT_TRUE(slice.IsUncut(*slice.soapPiecesColliders[0]));
}

TEST_F(KnifeContact, PiecesAlreadyInsideWhenTheCutBeginsWaitForANewEnter) {
    // Clearing starts first, so the pieces enter the knife's trigger while it may not cut. When
    // cutting resumes they are already inside and cause no new enter.
    controller->OnCuttingEnd.Invoke();
    auto& slice = SliceAt(-1);  // under the knife
    Frames(3);
    controller->OnCuttingStart.Invoke();
    Frames(3);
    EXPECT_EQ(slice.cutSoapPiecesCount, 0);
    // Moving away ends the contact, and coming back makes the fresh enter that cuts all six.
    SweepTo(-0.5f);
    SweepTo(-1);
    EXPECT_EQ(slice.cutSoapPiecesCount, 6);
}

// The knife remembers the last slice it cut through; a slice whose pieces parent is replaced
// is cut through the one standing now.
TEST_F(KnifeContact, CutsThroughThePiecesParentTheSliceHasNow) {
    auto& first = SliceAt(0);
    engine::GameObject& sliceObject = *first.gameObject();
    // Copied because `first` is destroyed below. Only that component goes; the pieces' objects and
    // colliders stay and can still be touched.
    std::vector<engine::Ref<engine::Collider>> pieces = first.soapPiecesColliders;
    knife->OnTriggerEnter(*pieces[0]);
    EXPECT_EQ(first.cutSoapPiecesCount, 1);
    auto* second = sliceObject.AddComponent<MVSingleUseSoapPiecesParentBase>();
    second->canCut = true;
    knife->OnTriggerEnter(*pieces[1]);
    EXPECT_EQ(first.cutSoapPiecesCount, 2) << "the first parent is found first";
    EXPECT_EQ(second->cutSoapPiecesCount, 0);
    // Destruction is completed later, so for the rest of this frame the old parent is still
    // attached. The next touch must already skip it, and the one after Frames(1) must work once it
    // is gone.
    game->Destroy(&first);
    knife->OnTriggerEnter(*pieces[2]);
    EXPECT_EQ(second->cutSoapPiecesCount, 1) << "one being destroyed is passed over";
    Frames(1);
    knife->OnTriggerEnter(*pieces[3]);
    EXPECT_EQ(second->cutSoapPiecesCount, 2);
    // Goes to another slice and back, so a remembered parent that was not refreshed would credit
    // the cut to the wrong slice.
    auto& other = SliceAt(2);
    knife->OnTriggerEnter(*other.soapPiecesColliders[0]);
    knife->OnTriggerEnter(*pieces[4]);
    EXPECT_EQ(other.cutSoapPiecesCount, 1);
    EXPECT_EQ(second->cutSoapPiecesCount, 3);
}

TEST_F(KnifeContact, TheOverlapBoxCutsWhatIsInsideEveryFrame) {
    // In this mode the knife also asks each frame what lies inside a box, so pieces already there
    // are cut without a new enter, unlike in the trigger test above.
    knife->usePhysicsOverlapBox = true;
    knife->knifeScale = {1.5f, 0.05f, 0.05f};
    controller->OnCuttingEnd.Invoke();
    auto& slice = SliceAt(-1);
    Frames(3);
    EXPECT_EQ(slice.cutSoapPiecesCount, 0) << "not while clearing";
    controller->OnCuttingStart.Invoke();
    Frames(2);
    EXPECT_EQ(slice.cutSoapPiecesCount, 6);
    EXPECT_EQ(paid, 6) << "a piece reached both ways is paid once";
}

TEST_F(KnifeContact, TheTwoStatesTurnTheKnifeAndSwapItsColliders) {
    // The colliders swap at once, before any frame runs. The turn and the clearing collider's
    // growth take time, hence the 20 frames before those are compared.
    controller->OnCuttingEnd.Invoke();
    EXPECT_FALSE(knife->horizontalCollider->enabled());
    EXPECT_TRUE(knife->verticalCollider->enabled());
    Frames(20);
    EXPECT_EQ(knife->verticalCollider->transform()->localScale(), knife->verticalColliderScale);
    EXPECT_LT(Degrees(knifeObject->transform()->localRotation(), contact.knifeData.clearAngle),
              0.1f);
    controller->OnCuttingStart.Invoke();
    EXPECT_TRUE(knife->IsKnifeCutting());
    EXPECT_TRUE(knife->horizontalCollider->enabled());
    EXPECT_FALSE(knife->verticalCollider->enabled());
    // Going back to cutting shrinks the clearing collider immediately, to nothing in x and z and
    // 0.1 in y.
    engine::Vec3 cutScale = knife->verticalCollider->transform()->localScale();
    EXPECT_EQ(cutScale.x, 0);
    EXPECT_FLOAT_EQ(cutScale.y, 0.1f);
    EXPECT_EQ(cutScale.z, 0);
    Frames(20);
    EXPECT_LT(Degrees(knifeObject->transform()->localRotation(), contact.knifeData.cutAngle), 0.1f);
}

class PassTrigger : public KnifeContact {
  protected:
    // A slot whose bar's first slice is finished, and its pass trigger across the knife's
    // path at z = 1.
    void SetUp() override {
        slot = &MakeSlot(BarTemplate({0, -0.1f}, -0.2f));
        slot->CreateSoap(false, false, {});
        trigger = game->CreateObject("Pass", slot->transform());
        trigger->transform()->set_position({0, 0, 1});
        auto* box = trigger->AddComponent<engine::BoxCollider>();
        box->set_size({3, 0.5f, 0.1f});
        box->set_isTrigger(true);
        trigger->AddComponent<Game::Morvane::Soap::MVKnifePassTheSoapTriggerController>();
        Frames(1);
        // The first slice has to be finished, or the bar would have no reason to advance when the
        // knife passes.
        CutAll(*slot->soap->singleUseSlices[0]);
    }
    // A rise may still be running or may already have finished and been counted by the time the
    // sweep ends, so either one is proof.
    bool Advanced() const { return slot->riseSoapTween().IsActive() || slot->riseCount() > 0; }

    MVSoapController* slot = nullptr;
    engine::GameObject* trigger = nullptr;
};

TEST_F(PassTrigger, TheReturningKnifeAdvancesTheBarTheCuttingOneDoesNot) {
    // Crosses the trigger at z = 1 while cutting, which must not move the bar; the same crossing
    // on the way back must.
    SweepTo(2);
    EXPECT_FALSE(Advanced()) << "passing on the cut";
    controller->OnCuttingEnd.Invoke();
    SweepTo(0);
    EXPECT_TRUE(Advanced());
    EXPECT_TRUE(slot->soap->singleUseSlices[1]->canCut);
}

TEST_F(PassTrigger, OnlyTheKnifeAdvancesABar) {
    controller->OnCuttingEnd.Invoke();
    // Everything else matches the test above, so the missing tag alone explains why two crossings
    // while clearing do nothing.
    knife->verticalCollider->gameObject()->set_tag("Untagged");
    SweepTo(2);
    SweepTo(0);
    EXPECT_FALSE(Advanced());
}

TEST_F(PassTrigger, TheSetsOfTriggersFollowThePath) {
    engine::GameObject* holder = game->CreateObject("Triggers");
    auto* triggers = holder->AddComponent<Game::Morvane::AddManager::KnifePassTriggerController>();
    engine::GameObject* shortOne = game->CreateObject("Short");
    engine::GameObject* longOne = game->CreateObject("Long");
    triggers->_knifeShortPassTriggers = {shortOne};
    triggers->_knifeLongPassTriggers = {longOne};
    engine::log::Capture quiet;
    // The call runs once with traces off to show that it logs nothing, then again with a new
    // capture and traces on.
    triggers->SetKnifePassTriggers(true);
    EXPECT_FALSE(quiet.Contains("SetKnifePassTriggers")) << "a debug trace without --trace";
    DebugHelper::tracesEnabled = true;
    engine::log::Capture log;
    triggers->SetKnifePassTriggers(true);
    EXPECT_TRUE(shortOne->activeSelf());
    EXPECT_FALSE(longOne->activeSelf());
    EXPECT_TRUE(log.Contains("SetKnifePassTriggers isShort: True"));
    triggers->SetKnifePassTriggers(false);
    EXPECT_FALSE(shortOne->activeSelf());
    EXPECT_TRUE(longOne->activeSelf());
    EXPECT_TRUE(log.Contains("SetKnifePassTriggers isShort: False"));
    // The flag is static and would leak into later tests. The checks above are EXPECTs, which do
    // not leave the function, so a failed one still reaches this line.
    DebugHelper::tracesEnabled = false;
}

}  // namespace
}  // namespace cutting_test
