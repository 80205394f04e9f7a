/*
 * Checks that dynamic bodies fall, come to rest and sleep at the right height, and that they wake
 * when their support, their position or their surroundings change. A test builds a small scene,
 * runs enough steps for the motion to end and compares positions. Resting heights follow from the
 * geometry: a piece's centre lies half its height above the surface that carries it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "physics/physics_fixture.h"
#include "platform/physics/narrow_phase.h"

namespace physics_test {
namespace {

const Vec3 kPieceSize{0.08f, 0.08f, 0.08f};
// Half the edge of a piece, the distance from the surface it rests on up to its centre.
constexpr float kHalf = 0.04f;
// The table's top is at y = 0.
const Vec3 kTableAt{0, -0.05f, 0};
// Sizes are full extents: half the height of 0.1 above a centre at -0.05 puts the top at 0.
const Vec3 kTableSize{2, 0.1f, 2};

class BodyTest : public PhysicsTest {
  protected:
    GameObject* MakeTable() { return Make("table", kTableAt, kTableSize); }
    GameObject* Drop(const std::string& name, Vec3 from) {
        return Make(name, from, kPieceSize, Body::Dynamic);
    }
    float Y(GameObject* object) { return object->transform()->position().y; }
    // top is the height of the supporting surface, not of the piece's centre. The piece must be
    // asleep with a velocity of exactly zero, while its height may differ from the ideal contact
    // by 1 mm.
    void ExpectRestingOnTop(GameObject* piece, float top) {
        EXPECT_TRUE(BodyOf(piece)->IsSleeping()) << piece->name();
        EXPECT_EQ(BodyOf(piece)->velocity(), Vec3{}) << piece->name();
        EXPECT_NEAR(Y(piece), top + kHalf, 1e-3f) << piece->name();
    }
};

TEST_F(BodyTest, FallingBodiesComeToRestOnTheTable) {
    struct Case {
        const char* name;
        Vec3 from;
        Vec3 velocity;
    };
    const Case cases[] = {
        {"dropped", {0, 1, 0}, {}},
        {"thrown sideways", {0, 0.5f, 0}, {1.5f, 0, 0.5f}},
        // 1 m per step against a 10 cm table: the sweep must not let it through.
        {"shot down", {0.3f, 3.5f, 0}, {0, -50, 0}},
        {"released touching", {-0.3f, kHalf, 0}, {}},
    };
    MakeTable();
    for (const Case& c : cases) {
        GameObject* piece = Drop(c.name, c.from);
        BodyOf(piece)->set_velocity(c.velocity);
    }
    Steps(200);
    for (const Case& c : cases) {
        // The bodies are expected in the order they were dropped, so the row's offset in cases
        // picks its piece. The table has no Rigidbody and takes no place in that list.
        ExpectRestingOnTop(game.FindObjectsOfType<Rigidbody>()[&c - cases]->gameObject(), 0);
    }
    EXPECT_EQ(world().awakeBodyCount(), 0);
}

TEST_F(BodyTest, ASphereAndABoxOnATiltedTableSettleWithoutSinkingIn) {
    GameObject* table = MakeTable();
    table->transform()->set_localEulerAngles({0, 0, 10});
    GameObject* box = Drop("box", {0, 0.5f, 0});
    GameObject* ball = game.CreateObject("ball");
    ball->transform()->set_localPosition({0.4f, 0.5f, 0});
    ball->AddComponent<engine::SphereCollider>()->set_radius(0.05f);
    ball->AddComponent<Rigidbody>();
    Steps(250);
    engine::Shape tableShape = BoxOf(table)->worldShape();
    // A tilted surface has no single height to compare with, so the shapes themselves are tested.
    // A piece may sink in by less than 1 mm, and once grown by 2 mm it must touch the table,
    // otherwise it floats.
    for (GameObject* piece : {box, ball}) {
        EXPECT_TRUE(BodyOf(piece)->IsSleeping()) << piece->name();
        engine::Shape shape = piece->GetComponent<Collider>()->worldShape();
        auto inside = engine::Penetrate(shape, tableShape);
        EXPECT_TRUE(!inside || inside->depth < 1e-3f) << piece->name();
        // Both half and radius are grown, so the same lines serve the box and the ball.
        shape.half = shape.half + Vec3{2e-3f, 2e-3f, 2e-3f};
        shape.radius += 2e-3f;
        EXPECT_TRUE(engine::Overlaps(shape, tableShape)) << piece->name() << " floats";
    }
}

TEST_F(BodyTest, KinematicBodiesHoldAndCutOnesFallWithWhatRestsOnThem) {
    MakeTable();
    GameObject* bar = game.CreateObject("bar");
    bar->transform()->set_localPosition({0, 0.5f, 0});
    GameObject* lower =
        Make("lower", {0, 0, 0}, kPieceSize, Body::Kinematic, false, bar->transform());
    GameObject* upper = Drop("upper", {0, 0.7f, 0});
    Steps(60);
    // Compared without tolerance, because a kinematic body must not move at all. The piece above
    // it rests on its top at 0.54.
    EXPECT_EQ(Y(lower), 0.5f);
    ExpectRestingOnTop(upper, 0.5f + kHalf);

    // Now dynamic, lower falls although it is still a child of the bar, and upper loses what held
    // it.
    BodyOf(lower)->set_isKinematic(false);
    Steps(100);
    ExpectRestingOnTop(lower, 0);
    // Pieces do not stack on each other: the upper one ends on the table too.
    ExpectRestingOnTop(upper, 0);
}

// Resting pieces on a layer the falling ones ignore are passed through, among many (the grid
// files them by layer); one moved to a colliding layer holds a piece up from then on, without
// being moved itself.
TEST_F(BodyTest, FallingBodiesPassSolidsOnIgnoredLayersAndMeetThemOnceTheLayerChanges) {
    MakeTable();
    world().IgnoreLayerCollision(0, 8);
    std::vector<GameObject*> shelf;
    for (int i = 0; i < 40; ++i) {
        // Five rows of eight, 10 cm apart. Piece 0 lands at x -0.35, z -0.2, right under
        // "through", and piece 39 at x 0.35, z 0.2, right under "held".
        GameObject* piece = Make("shelf", {0.1f * (i % 8) - 0.35f, 0.3f, 0.1f * (i / 8) - 0.2f},
                                 kPieceSize, Body::Kinematic);
        piece->set_layer(8);
        shelf.push_back(piece);
    }
    GameObject* through = Drop("through", {-0.35f, 0.6f, -0.2f});
    GameObject* held = Drop("held", {0.35f, 0.6f, 0.2f});
    // Two steps let both pieces start falling, still well above the shelf, so the layer changes
    // while they are on their way.
    Steps(2);
    shelf.back()->set_layer(0);
    Steps(80);
    ExpectRestingOnTop(through, 0);
    ExpectRestingOnTop(held, 0.3f + kHalf);
}

TEST_F(BodyTest, SleepersWakeWhenTheirSupportGoesOrMovesIntoThem) {
    MakeTable();
    GameObject* shelf = Make("shelf", {0, 0.3f, 0}, {0.5f, 0.02f, 0.5f});
    GameObject* piece = Drop("piece", {0, 0.6f, 0});
    Steps(80);
    // The shelf is 0.02 thick around 0.3, so its top is at 0.31; raised to 0.33 below, it carries
    // the piece at 0.34.
    ExpectRestingOnTop(piece, 0.31f);

    // Raised into the piece by its transform (as a bar is raised by a slice).
    shelf->transform()->set_localPosition({0, 0.33f, 0});
    Steps(30);
    ExpectRestingOnTop(piece, 0.34f);

    // Disabling the collider takes the support away without moving anything, and the sleeping
    // piece must still wake and fall.
    BoxOf(shelf)->set_enabled(false);
    Steps(80);
    ExpectRestingOnTop(piece, 0);
}

TEST_F(BodyTest, MovingASleepingBodyWakesIt) {
    MakeTable();
    GameObject* piece = Drop("piece", {0, 0.2f, 0});
    Steps(60);
    // Fatal on purpose: if the piece were still awake here, the wake check below would prove
    // nothing.
    ASSERT_TRUE(BodyOf(piece)->IsSleeping());
    // As a tween pops a piece up: it then falls back.
    piece->transform()->set_position({0.2f, 0.5f, 0});
    Steps(1);
    EXPECT_FALSE(BodyOf(piece)->IsSleeping());
    Steps(80);
    ExpectRestingOnTop(piece, 0);
    EXPECT_NEAR(piece->transform()->position().x, 0.2f, 1e-4f);
}

TEST_F(BodyTest, DragSlowsAndGravityCanBeSwitchedOff) {
    GameObject* free = Drop("free", {0, 0, 0});
    GameObject* dragged = Drop("dragged", {0, 0, 1});
    for (GameObject* piece : {free, dragged}) {
        BodyOf(piece)->set_useGravity(false);
        BodyOf(piece)->set_velocity({1, 0, 0});
    }
    BodyOf(dragged)->set_drag(2);
    // 50 steps make one second, so the free piece covers 1 m at 1 m/s and stays at y 0 without
    // gravity. Drag must leave the other short of half that distance.
    Steps(50);
    EXPECT_NEAR(free->transform()->position().x, 1, 1e-4f);
    EXPECT_EQ(free->transform()->position().y, 0);
    EXPECT_LT(dragged->transform()->position().x, 0.5f);
    EXPECT_LT(BodyOf(dragged)->velocity().x, 0.2f);
}

TEST_F(BodyTest, BodiesUnderMovingParentsLandWhereTheWorldSaysTheyAre) {
    MakeTable();
    GameObject* slice = game.CreateObject("slice");
    slice->transform()->set_localPosition({0.5f, 0.4f, 0});
    slice->transform()->set_localScale({2, 2, 2});
    GameObject* piece =
        Make("piece", {0, 0, 0}, {0.04f, 0.04f, 0.04f}, Body::Kinematic, false, slice->transform());
    Steps(5);
    // The piece falls in the world while its parent stays at 0.5, 0.4 with a scale of 2, so its
    // local position has to be worked out through that offset and scale for it to land at y 0 and
    // keep x at 0.5.
    BodyOf(piece)->set_isKinematic(false);
    Steps(100);
    // The scaled piece is 8 cm tall in the world.
    ExpectRestingOnTop(piece, 0);
    EXPECT_NEAR(piece->transform()->position().x, 0.5f, 1e-4f);
}

TEST_F(BodyTest, WhatHangsFromAFallingBodyIsFoundWhereItHangs) {
    MakeTable();
    GameObject* crate = Drop("crate", {0, 0.5f, 0});
    // A collider of the crate's own on a child, and a child held by a body of its own.
    GameObject* strap =
        Make("strap", {0.1f, 0, 0}, kPieceSize, Body::None, false, crate->transform());
    GameObject* tag =
        Make("tag", {-0.1f, 0, 0}, kPieceSize, Body::Kinematic, true, crate->transform());
    std::vector<Collider*> found;
    // The steps add up to 1, 11, 51 and 151, so the children are checked early in the fall, later
    // on and once the crate lies still.
    for (int steps : {1, 10, 40, 100}) {
        SCOPED_TRACE(steps);
        Steps(steps);
        // The child with a body of its own is read at the next pass, as any moved collider.
        world().SyncTransforms();
        for (GameObject* hanging : {strap, tag}) {
            Vec3 at = hanging->transform()->position();
            engine::Aabb box = world().BoundsOf(*BoxOf(hanging));
            float centre = (box.min.y + box.max.y) / 2;
            EXPECT_NEAR(centre, at.y, 1e-5f) << hanging->name();
            // A small box at the child's own position must find its collider, so queries have to
            // follow the crate just as the stored bounds do. Triggers are included in the search.
            world().OverlapBox(at, {0.01f, 0.01f, 0.01f}, {}, engine::LayerMask::Everything(),
                               engine::QueryTriggers::Collide, found);
            EXPECT_NE(std::find(found.begin(), found.end(), BoxOf(hanging)), found.end())
                << hanging->name();
        }
    }
    ExpectRestingOnTop(crate, 0);
}

TEST_F(BodyTest, DestroyingBodiesAndTheTableMidFallIsSafe) {
    GameObject* table = MakeTable();
    std::vector<GameObject*> pieces;
    for (int i = 0; i < 6; ++i) {
        pieces.push_back(Drop("p" + std::to_string(i), {0.1f * i, 0.3f, 0}));
    }
    game.RunFrames(10, kStep);
    game.Destroy(pieces[0]);
    BodyOf(pieces[1])->DestroySelf();  // its collider stays behind, now static
    game.RunFrames(1, kStep);
    // Taken one frame after the body is gone; from here on the collider must stay exactly at this
    // height.
    float stopped = Y(pieces[1]);
    game.RunFrames(10, kStep);
    game.Destroy(table);
    game.RunFrames(10, kStep);
    // Of 6 bodies, one went with its object and one was destroyed by itself, leaving 4. Of 7
    // colliders, those of the first piece and the table are gone, leaving 5.
    EXPECT_EQ(world().bodyCount(), 4);
    EXPECT_EQ(world().colliderCount(), 5);
    EXPECT_EQ(BoxOf(pieces[1])->attachedRigidbody(), nullptr);
    EXPECT_EQ(Y(pieces[1]), stopped);
    // The table's underside was at -0.1, so a piece below that has fallen through the place the
    // table left.
    EXPECT_LT(Y(pieces[2]), -0.1f);
}

}  // namespace
}  // namespace physics_test
