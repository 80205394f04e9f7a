// Resting colliders are read only when their transforms or their parents' were set: each way a
// resting collider can come to another place must still be seen by the next step.
#include <gtest/gtest.h>

#include "physics/physics_fixture.h"
#include "platform/physics/physics.h"
#include "platform/tween/transform_tweens.h"

namespace physics_test {
namespace {

using engine::Physics;

const Vec3 kPieceSize{0.1f, 0.1f, 0.1f};

class MovedParentTest : public PhysicsTest {
  protected:
    // A kinematic trigger waiting at `at`: it hears every piece that comes to it.
    GameObject* MakeGate(Vec3 at) {
        GameObject* gate = Make("gate", at, {0.3f, 0.3f, 0.3f}, Body::Kinematic, true);
        Listen(gate);
        return gate;
    }
    static Lines Names(const std::vector<Collider*>& found) {
        Lines names;
        for (Collider* c : found) {
            names.push_back(c->gameObject()->name());
        }
        return names;
    }
    static Lines At(Vec3 p) { return Names(Physics::OverlapSphere(p, 0.01f)); }
};

TEST_F(MovedParentTest, PiecesUnderAGrandparentMovedByATweenReachTheGate) {
    MakeGate({2, 0, 0});
    GameObject* cart = game.CreateObject("cart");
    GameObject* tray = game.CreateObject("tray", cart->transform());
    Make("a", {0, 0, 0}, kPieceSize, Body::Kinematic, false, tray->transform());
    Make("b", {0, 0.1f, 0}, kPieceSize, Body::Kinematic, false, tray->transform());
    // One whose own transform is never set: it sits where its parent is.
    GameObject* c = game.CreateObject("c", tray->transform());
    c->AddComponent<BoxCollider>()->set_size(kPieceSize);
    c->AddComponent<Rigidbody>()->set_isKinematic(true);
    game.RunFrames(5);
    EXPECT_EQ(Take(), Lines{});

    engine::TweenLocalPosition(*cart->transform(), {2, 0, 0}, 0.5f);
    game.RunFrames(40);
    EXPECT_EQ(Take(), (Lines{"ear:gate<a", "ear:gate<b", "ear:gate<c"}));
    EXPECT_EQ(At({2, 0, 0}), (Lines{"gate", "a", "c"}));
    EXPECT_EQ(At({0, 0, 0}), Lines{});
}

// Pieces switched on one after another under one parent are built from the parent's pose
// remembered from the first; any write between the parent and its root must show at once.
TEST_F(MovedParentTest, PiecesSwitchedOnUnderOneParentSeeEveryMoveAboveIt) {
    GameObject* cart = game.CreateObject("cart");
    GameObject* tray = game.CreateObject("tray", cart->transform());
    GameObject* other = game.CreateObject("other");
    other->transform()->set_localPosition({0, 5, 0});
    auto place = [&](const char* name) {
        return BoxOf(Make(name, {0, 0, 0}, kPieceSize, Body::Kinematic, false, tray->transform()))
            ->bounds()
            .center();
    };
    EXPECT_EQ(place("a"), (Vec3{0, 0, 0}));
    cart->transform()->set_localPosition({1, 0, 0});  // the grandparent
    EXPECT_EQ(place("b"), (Vec3{1, 0, 0}));
    tray->transform()->set_localScale({2, 2, 2});
    tray->transform()->set_localPosition({0, 0, 1});
    EXPECT_EQ(place("c"), (Vec3{1, 0, 1}));
    tray->transform()->SetParent(other->transform(), false);  // a new line of ancestors
    EXPECT_EQ(place("d"), (Vec3{0, 5, 1}));
    // Scaled twice over by the tray: half-sizes of 0.1.
    EXPECT_NEAR(BoxOf(tray->transform()->GetChild(3)->gameObject())->bounds().extents().y, 0.1f,
                1e-6f);
}

TEST_F(MovedParentTest, APieceReparentedOrActivatedElsewhereIsSeenThereNextStep) {
    MakeGate({2, 0, 0});
    GameObject* away = game.CreateObject("away");
    away->transform()->set_localPosition({2, 0, 0});
    GameObject* piece = Make("piece", {0, 0, 0}, kPieceSize, Body::Kinematic);
    // Built while its parent is switched off, then moved while off.
    GameObject* shelf = game.CreateObject("shelf");
    shelf->SetActive(false);
    Make("stored", {0, 1, 0}, kPieceSize, Body::Kinematic, false, shelf->transform());
    Steps(1);

    // Under the far parent, keeping its local placement: it lands on the gate.
    piece->transform()->SetParent(away->transform(), false);
    Steps(1);
    EXPECT_EQ(Take(), Lines{"ear:gate<piece"});
    EXPECT_EQ(At({2, 0, 0}), (Lines{"gate", "piece"}));

    shelf->transform()->set_localPosition({2, -1, 0});
    EXPECT_EQ(At({2, 0, 0}), (Lines{"gate", "piece"}));
    shelf->SetActive(true);
    Steps(1);
    EXPECT_EQ(Take(), Lines{"ear:gate<stored"});
    EXPECT_EQ(At({2, 0, 0}), (Lines{"gate", "piece", "stored"}));

    // The far parent takes its new piece along, then hands it back to the world where it
    // stands and moves on alone.
    away->transform()->set_localPosition({4, 0, 0});
    Steps(1);
    EXPECT_EQ(At({4, 0, 0}), Lines{"piece"});
    piece->transform()->SetParent(nullptr, true);
    away->transform()->set_localPosition({6, 0, 0});
    Steps(1);
    EXPECT_EQ(At({4, 0, 0}), Lines{"piece"});
}

TEST_F(MovedParentTest, ASleeperWhoseParentMovesWakesAndFallsFromThere) {
    Make("floor", {0, -0.05f, 0}, {10, 0.1f, 10});
    GameObject* crate = game.CreateObject("crate");
    GameObject* piece =
        Make("piece", {0, 0.05f, 0}, kPieceSize, Body::Dynamic, false, crate->transform());
    Steps(30);
    ASSERT_TRUE(BodyOf(piece)->IsSleeping());

    crate->transform()->set_localPosition({3, 1, 0});
    Steps(1);
    EXPECT_FALSE(BodyOf(piece)->IsSleeping());
    Steps(60);
    EXPECT_TRUE(BodyOf(piece)->IsSleeping());
    EXPECT_NEAR(piece->transform()->position().x, 3, 1e-4f);
    EXPECT_NEAR(piece->transform()->position().y, 0.05f, 0.01f);
}

TEST_F(MovedParentTest, AParentLeftStillLongEnoughToBeForgottenStillCarriesItsPieces) {
    GameObject* shelf = game.CreateObject("shelf");
    Make("piece", {0, 0, 0}, kPieceSize, Body::None, false, shelf->transform());
    for (float x : {1.0f, 2.0f, 3.0f}) {
        SCOPED_TRACE(x);
        shelf->transform()->set_localPosition({x, 0, 0});
        Steps(1);
        EXPECT_EQ(At({x, 0, 0}), Lines{"piece"});
        // Other parents come and go while this one stands still for hundreds of steps.
        for (int i = 0; i < 4; ++i) {
            GameObject* crate = game.CreateObject("crate");
            Make("box", {0, 5, 0}, kPieceSize, Body::None, false, crate->transform());
            crate->transform()->set_localPosition({-1, 5, static_cast<float>(i)});
            Steps(100);
            game.Destroy(crate);
            Steps(1);
        }
    }
}

TEST_F(MovedParentTest, AMovedPieceDestroyedInTheSameFrameLeavesNothingBehind) {
    MakeGate({2, 0, 0});
    GameObject* piece = Make("piece", {0, 0, 0}, kPieceSize, Body::Kinematic);
    GameObject* other = Make("other", {0, 1, 0}, kPieceSize, Body::Kinematic);
    Steps(1);
    piece->transform()->set_position({2, 0, 0});
    other->transform()->set_position({2, 0.1f, 0});
    game.Destroy(piece);
    game.Step(1.0f / 60.0f);  // frees the piece after the physics step heard nothing of it
    other->transform()->set_position({2, 0, 0});
    Steps(1);
    EXPECT_EQ(Take(), Lines{"ear:gate<other"});
    EXPECT_EQ(At({2, 0, 0}), (Lines{"gate", "other"}));
}

}  // namespace
}  // namespace physics_test
