/*
 * Checks how sleeping dynamic bodies respond to queries, triggers, falling bodies and moving
 * solids. The fixture lays a table with its top at y = 0, and a helper puts a cube on it and steps
 * until the cube sleeps. The sleeper tests then add or move something, step the world and read
 * positions, sleep state or the journal of trigger lines. The last test has no sleepers: it
 * disables a row of colliders one by one and queries after each.
 */
#include <gtest/gtest.h>

#include "physics/physics_fixture.h"

namespace physics_test {
namespace {

const Vec3 kPiece{0.08f, 0.08f, 0.08f};

// Bodies asleep on the table are filed apart from the solid ground: everything that looks
// for them still finds them, and nothing lands on them.
class SleeperTest : public PhysicsTest {
  protected:
    SleeperTest() { Make("table", {0, -0.05f, 0}, {2, 0.1f, 2}); }
    GameObject* Asleep(const std::string& name, Vec3 at) {
        GameObject* piece = Make(name, at, kPiece, Body::Dynamic);
        Steps(60);
        EXPECT_TRUE(BodyOf(piece)->IsSleeping());
        return piece;
    }
};

TEST_F(SleeperTest, QueriesAndMovingTriggersFindSleepers) {
    GameObject* piece = Asleep("piece", {0, 0.04f, 0});
    auto found = engine::Physics::OverlapBox({0, 0.05f, 0}, {0.1f, 0.03f, 0.1f});
    ASSERT_EQ(found.size(), 1u) << "the table is below the box";
    EXPECT_EQ(found[0]->gameObject(), piece);
    GameObject* knife = Make("knife", {-0.5f, 0.04f, 0}, {0.02f, 0.02f, 1}, Body::Kinematic, true);
    Listen(knife);
    for (int i = 1; i <= 10; ++i) {
        // The knife is 0.02 wide and moves 0.1 a step, so only i = 5, at x = 0, overlaps the
        // piece, which spans -0.04 to 0.04.
        knife->transform()->set_localPosition({-0.5f + 0.1f * i, 0.04f, 0});
        Steps(1);
    }
    EXPECT_EQ(Take(), (Lines{"ear:knife<piece"}));
}

TEST_F(SleeperTest, AFallingBodyPassesThroughASleeperToTheTable) {
    Asleep("below", {0, 0.04f, 0});
    GameObject* above = Make("above", {0, 0.5f, 0}, kPiece, Body::Dynamic);
    Steps(80);
    // Half a cube above the table top, the same height as the sleeper's centre: the two overlap.
    EXPECT_NEAR(above->transform()->position().y, 0.04f, 1e-3f);
}

TEST_F(SleeperTest, ASleeperMadeKinematicIsGroundAndMadeDynamicAgainIsNot) {
    GameObject* support = Asleep("support", {0, 0.04f, 0});
    BodyOf(support)->set_isKinematic(true);
    GameObject* above = Make("above", {0, 0.5f, 0}, kPiece, Body::Dynamic);
    Steps(80);
    // The support's top is at 0.08, plus half a cube: 0.12.
    EXPECT_NEAR(above->transform()->position().y, 0.12f, 1e-3f) << "rests on the kinematic one";
    EXPECT_TRUE(BodyOf(above)->IsSleeping());
    BodyOf(support)->set_isKinematic(false);
    Steps(80);
    EXPECT_NEAR(above->transform()->position().y, 0.04f, 1e-3f) << "woken, and down to the table";
}

TEST_F(SleeperTest, ASolidMovingThroughWakesOnlySleepersOnLayersItMeets) {
    // As the uncut pieces of a rising bar pass the heap of cut ones at its foot.
    world().IgnoreLayerCollision(0, 8);
    for (int layer : {8, 0}) {
        GameObject* piece = Asleep("piece" + std::to_string(layer), {0, 0.04f, 0});
        GameObject* block = Make("block", {1, 0.04f, 0}, kPiece, Body::Kinematic);
        block->set_layer(layer);
        Steps(1);
        block->transform()->set_localPosition({0, 0.04f, 0});
        Steps(1);
        // Layer 8 ignores the piece's layer 0, so that block leaves it asleep.
        EXPECT_EQ(BodyOf(piece)->IsSleeping(), layer == 8) << layer;
        game.Destroy(piece);
        game.Destroy(block);
        game.Step(kStep);
    }
}

TEST_F(SleeperTest, QueriesStayExactWhileManyCollidersLeave) {
    std::vector<GameObject*> row;
    for (int i = 0; i < 60; ++i) {
        row.push_back(Make("box" + std::to_string(i), {0.1f * i, 1, 0}, kPiece));
    }
    Steps(1);
    for (int i = 0; i < 59; ++i) {
        BoxOf(row[static_cast<std::size_t>(i)])->set_enabled(false);
        // No step runs in between: the query must see the disabling at once.
        EXPECT_TRUE(engine::Physics::OverlapBox({0.1f * i, 1, 0}, {0.01f, 0.01f, 0.01f}).empty());
        ASSERT_EQ(engine::Physics::OverlapBox({5.9f, 1, 0}, {0.01f, 0.01f, 0.01f}).size(), 1u) << i;
    }
}

}  // namespace
}  // namespace physics_test
