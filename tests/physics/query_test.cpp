/*
 * Places box colliders in a scene, asks the physics queries what lies in a box, in a sphere or
 * along a ray, and compares the answers with places worked out by hand. Overlap results are turned
 * into object names and compared as whole lists, so a missing, extra or misordered collider fails
 * the test. Queries answer from the poses last read by a step or a sync, so tests that write a
 * transform after its collider exists run one of these before expecting the new place.
 */
#include <gtest/gtest.h>

#include <functional>

#include "physics/physics_fixture.h"

namespace physics_test {
namespace {

using engine::LayerMask;
using engine::Physics;
using engine::Quat;
using engine::QueryTriggers;

class QueryTest : public PhysicsTest {
  protected:
    // Keeps the order and any repeats of the query's result, so expected lists pin both.
    static Lines Names(const std::vector<Collider*>& found) {
        Lines names;
        for (Collider* c : found) {
            names.push_back(c->gameObject()->name());
        }
        return names;
    }
};

// Layers are set after the colliders are built and no step follows, so the queries must see a
// layer change at once. The piece at x = 3 shares layer 8 but lies outside the 0.5 reach, so a
// matching mask alone must not return it.
TEST_F(QueryTest, LayerMasksAndTheTriggerSwitchFilterBoxAndSphereQueries) {
    // Enabled out of name order: results come in enabling order.
    Make("c", {0.1f, 0, 0}, {0.1f, 0.1f, 0.1f})->set_layer(9);
    Make("a", {0, 0, 0}, {0.1f, 0.1f, 0.1f})->set_layer(8);
    Make("b", {-0.1f, 0, 0}, {0.1f, 0.1f, 0.1f}, Body::Kinematic, true)->set_layer(8);
    Make("d", {0, 0, 0.1f}, {0.1f, 0.1f, 0.1f});
    Make("far", {3, 0, 0}, {0.1f, 0.1f, 0.1f})->set_layer(8);
    struct Case {
        LayerMask mask;
        QueryTriggers triggers;
        Lines expected;
    };
    const Case cases[] = {
        {LayerMask::Everything(), QueryTriggers::Collide, {"c", "a", "b", "d"}},
        {LayerMask::Only(8), QueryTriggers::Collide, {"a", "b"}},
        {LayerMask::Only(8), QueryTriggers::Ignore, {"a"}},
        {LayerMask::Only(8) | LayerMask::Only(9), QueryTriggers::Collide, {"c", "a", "b"}},
        {LayerMask::Only(0), QueryTriggers::Collide, {"d"}},
        {LayerMask::Nothing(), QueryTriggers::Collide, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Names(Physics::OverlapBox({0, 0, 0}, {0.5f, 0.5f, 0.5f}, Quat::Identity(), c.mask,
                                            c.triggers)),
                  c.expected)
            << "box, mask " << c.mask.value;
        EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 0.5f, c.mask, c.triggers)), c.expected)
            << "sphere, mask " << c.mask.value;
    }
}

TEST_F(QueryTest, QueriesFollowRotationAndScaleOfTheWorldTransform) {
    // A long thin bar turned 45 degrees about y, along (1, 0, -1): its world box is much
    // fatter than it is.
    GameObject* bar = Make("bar", {0, 0, 0}, {2, 0.1f, 0.1f});
    bar->transform()->set_localEulerAngles({0, 45, 0});
    // A unit piece under a parent scaled by 3: 30 cm wide in the world.
    GameObject* parent = game.CreateObject("parent");
    parent->transform()->set_localPosition({5, 0, 0});
    parent->transform()->set_localScale({3, 3, 3});
    Make("scaled", {0, 0, 0}, {0.1f, 0.1f, 0.1f}, Body::None, false, parent->transform());
    // The bar was turned after its collider was built; without this step the queries would still
    // find it unturned.
    Steps(1);

    const Vec3 probe{0.05f, 0.05f, 0.05f};
    // This point is 0.85 along the bar, whose half-length is 1. Its mirror in z is 0.85 off to the
    // side, yet inside the world box, which reaches (1 + 0.05) * 0.707 = 0.74 in x and z.
    EXPECT_EQ(Names(Physics::OverlapBox({0.6f, 0, -0.6f}, probe)), Lines{"bar"});
    EXPECT_EQ(Names(Physics::OverlapBox({0.6f, 0, 0.6f}, probe)), Lines{});  // in its AABB
    // An oriented query box parallel to the bar, 28 cm beside it.
    Quat turned = Quat::Euler(0, 45, 0);
    // Sizes are half-extents: 0.05 + 0.05 falls short of the 0.283 between the two centre lines,
    // while 0.25 + 0.05 = 0.30 just bridges it.
    EXPECT_EQ(Names(Physics::OverlapBox({0.2f, 0, 0.2f}, {1, 0.05f, 0.05f}, turned)), Lines{});
    EXPECT_EQ(Names(Physics::OverlapBox({0.2f, 0, 0.2f}, {1, 0.05f, 0.25f}, turned)), Lines{"bar"});

    // The scaled piece ends at x = 5.15. The first sphere reaches down to 5.14 and touches it, the
    // second only to 5.24; unscaled, the piece would end at 5.05 and both would miss.
    EXPECT_EQ(Names(Physics::OverlapSphere({5.2f, 0, 0}, 0.06f)), Lines{"scaled"});
    EXPECT_EQ(Names(Physics::OverlapSphere({5.3f, 0, 0}, 0.06f)), Lines{});
}

TEST_F(QueryTest, QueriesSeeMovesAfterTheNextStepOrAnExplicitSync) {
    GameObject* piece = Make("piece", {0, 0, 0}, {0.1f, 0.1f, 0.1f});
    piece->transform()->set_position({1, 0, 0});
    // A query does not sync by itself, so the move is still unseen here.
    EXPECT_EQ(Names(Physics::OverlapSphere({1, 0, 0}, 0.1f)), Lines{});
    Physics::SyncTransforms();
    EXPECT_EQ(Names(Physics::OverlapSphere({1, 0, 0}, 0.1f)), Lines{"piece"});
    piece->transform()->set_position({2, 0, 0});
    Steps(1);
    EXPECT_EQ(Names(Physics::OverlapSphere({2, 0, 0}, 0.1f)), Lines{"piece"});
    EXPECT_EQ(Names(Physics::OverlapSphere({1, 0, 0}, 0.1f)), Lines{});
}

TEST_F(QueryTest, CollidersFollowMovesTurnsAndChangesOfTheirParents) {
    GameObject* table = game.CreateObject("table");
    GameObject* bar = game.CreateObject("bar", table->transform());
    GameObject* other = game.CreateObject("other");
    other->transform()->set_localPosition({0, 0, 5});
    Make("piece", {1, 0, 0}, {0.1f, 0.1f, 0.1f}, Body::Kinematic, false, bar->transform());
    auto at = [](Vec3 p) { return Names(Physics::OverlapSphere(p, 0.01f)); };
    Steps(1);
    ASSERT_EQ(at({1, 0, 0}), Lines{"piece"});

    struct Change {
        const char* what;
        std::function<void()> apply;
        Vec3 expected;
    };
    // Changes add up, so their order matters: each expected place follows from every change before
    // it. Turning the table by 90 about y takes (1, 0.5, 0) to (0, 0.5, -1), and doubling its
    // scale gives (0, 1, -2).
    const Change changes[] = {
        {"bar raised",
         [&] {
             bar->transform()->set_localPosition({0, 0.5f, 0});
         },
         {1, 0.5f, 0}},
        {"nothing", [] {}, {1, 0.5f, 0}},
        {"table turned",
         [&] {
             table->transform()->set_localEulerAngles({0, 90, 0});
         },
         {0, 0.5f, -1}},
        {"table scaled",
         [&] {
             table->transform()->set_localScale({2, 2, 2});
         },
         {0, 1, -2}},
        {"bar moved to another parent",
         [&] { bar->transform()->SetParent(other->transform(), false); },
         {1, 0.5f, 5}},
        {"old parent moved",
         [&] {
             table->transform()->set_localPosition({3, 0, 0});
         },
         {1, 0.5f, 5}},
    };
    for (const Change& c : changes) {
        c.apply();
        Steps(1);
        EXPECT_EQ(at(c.expected), Lines{"piece"}) << c.what;
    }
}

TEST_F(QueryTest, FallingBodiesShowInQueriesWhereTheyAre) {
    GameObject* piece = Make("piece", {0, 1, 0}, {0.1f, 0.1f, 0.1f}, Body::Dynamic);
    Steps(10);
    // Probing at the transform's own position ties the query to the body without fixing how far it
    // falls.
    Vec3 at = piece->transform()->position();
    EXPECT_LT(at.y, 0.95f);
    EXPECT_EQ(Names(Physics::OverlapSphere(at, 0.01f)), Lines{"piece"});
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 1, 0}, 0.01f)), Lines{});
}

TEST_F(QueryTest, RaycastReturnsTheNearestColliderOnTheMask) {
    Make("near", {0, 0, 2}, {1, 1, 1})->set_layer(3);
    Make("far", {0, 0, 5}, {1, 1, 1}, Body::Kinematic, true);
    Make("aside", {3, 0, 1}, {1, 1, 1});
    engine::Ray ray({0, 0, 0}, {0, 0, 1});

    auto hit = Physics::Raycast(ray);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->gameObject()->name(), "near");
    // The near box is 1 deep around z = 2, so its front face is at 1.5.
    EXPECT_NEAR(hit->distance, 1.5f, 1e-5f);
    EXPECT_NEAR(hit->point.z, 1.5f, 1e-5f);
    EXPECT_EQ(hit->normal, (Vec3{0, 0, -1}));

    // The mask drops the near box on layer 3, leaving the trigger behind it, which the next query
    // then ignores too.
    hit = Physics::Raycast(ray, 100, LayerMask::Only(0));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->gameObject()->name(), "far");
    EXPECT_FALSE(Physics::Raycast(ray, 100, LayerMask::Only(0), QueryTriggers::Ignore));
    EXPECT_FALSE(Physics::Raycast(ray, 1.4f));
}

TEST_F(QueryTest, PlaneRaycastsGiveTheDistanceAlongTheRay) {
    engine::Plane table({0, 1, 0}, {0, 2, 0});
    auto down = Physics::Raycast(table, engine::Ray({1, 5, 0}, {0, -1, 1}));
    ASSERT_TRUE(down);
    // The ray drops 3 to the plane at y = 2 while moving 3 along z, so the length travelled is 3 *
    // sqrt(2), not the 3 that an unnormalized direction would give.
    EXPECT_NEAR(*down, 3 * std::sqrt(2.0f), 1e-5f);
    EXPECT_FALSE(Physics::Raycast(table, engine::Ray({1, 5, 0}, {0, 1, 0})));
}

}  // namespace
}  // namespace physics_test
