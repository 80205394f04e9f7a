// World conversions through deep hierarchies, level by level.
#include "platform/transform.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/engine.h"

namespace {

using engine::Quat;
using engine::Transform;
using engine::Vec3;

// Undoes one level after its parent's, with every step written out.
Vec3 InverseByLevels(const Transform& t, Vec3 world) {
    Vec3 local = t.parent() ? InverseByLevels(*t.parent(), world) : world;
    Vec3 offset = t.localRotation().Inverse() * (local - t.localPosition());
    Vec3 scale = t.localScale();
    auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    return {div(offset.x, scale.x), div(offset.y, scale.y), div(offset.z, scale.z)};
}

TEST(Transform, WorldPointsConvertLevelByLevelHoweverDeep) {
    engine::Engine game;
    std::mt19937 random(11);
    std::uniform_real_distribution<float> coord(-2, 2), angle(0, 360), size(0.5f, 1.5f);
    // Deeper than the conversion keeps at hand; a few levels are turned or scaled (one flat).
    std::vector<Transform*> chain;
    Transform* parent = nullptr;
    for (int level = 0; level < 40; ++level) {
        Transform* t = game.CreateObject("level", parent)->transform();
        t->set_localPosition({coord(random), coord(random), coord(random)});
        if (level % 5 == 2) {
            t->set_localRotation(Quat::Euler(angle(random), angle(random), angle(random)));
        }
        if (level % 7 == 3) {
            t->set_localScale({size(random), level == 24 ? 0.0f : size(random), size(random)});
        }
        chain.push_back(t);
        parent = t;
    }
    const Vec3 world{0.3f, -1.2f, 2.5f};
    for (int depth : {1, 2, 15, 16, 17, 24, 32, 33, 40}) {
        SCOPED_TRACE(depth);
        const Transform& t = *chain[static_cast<std::size_t>(depth - 1)];
        EXPECT_EQ(t.InverseTransformPoint(world), InverseByLevels(t, world));
    }
    // Above the flat level the conversion is exact both ways.
    const Transform& upper = *chain[15];
    Vec3 back = upper.TransformPoint(upper.InverseTransformPoint(world));
    EXPECT_NEAR(back.x, world.x, 1e-3f);
    EXPECT_NEAR(back.y, world.y, 1e-3f);
    EXPECT_NEAR(back.z, world.z, 1e-3f);
}

}  // namespace
