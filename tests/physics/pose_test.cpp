// Poses under unturned, unscaled parents take additions only; they must give what the full
// composition gives.
#include <gtest/gtest.h>

#include <random>

#include "platform/physics/shape.h"

namespace {

using engine::Pose;
using engine::Quat;
using engine::Vec3;

// The composition with every rotation and scale applied, as for any parent.
Pose GeneralChild(const Pose& parent, Vec3 position, Quat rotation, Vec3 scale) {
    return {parent.position + parent.rotation * Scale(parent.scale, position),
            parent.rotation * rotation, Scale(parent.scale, scale)};
}

TEST(Pose, PlainParentsPlaceChildrenAsTheFullCompositionDoes) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> coord(-3, 3), angle(0, 360), size(0.2f, 2);
    auto anyVec = [&] { return Vec3{coord(random), coord(random), coord(random)}; };
    auto anyTurn = [&] { return Quat::Euler(angle(random), angle(random), angle(random)); };
    for (int i = 0; i < 200; ++i) {
        SCOPED_TRACE(i);
        // Every fourth parent is turned or scaled and takes the full path.
        Pose parent{anyVec(), i % 4 == 1 ? anyTurn() : Quat::Identity(),
                    i % 4 == 2 ? Vec3{size(random), size(random), size(random)} : Vec3::One()};
        Vec3 position = i % 8 == 0 ? Vec3{} : anyVec();
        Quat rotation = i % 3 == 0 ? Quat::Identity() : anyTurn();
        Vec3 scale{size(random), 1, size(random)};
        EXPECT_EQ(parent.Child(position, rotation, scale),
                  GeneralChild(parent, position, rotation, scale));
        EXPECT_EQ(parent.TransformPoint(position),
                  GeneralChild(parent, position, rotation, scale).position);
        // A world offset brought into the parent's space and back out is the offset again.
        Vec3 offset = anyVec();
        Vec3 local = parent.InverseTransformVector(offset);
        const Pose turnAndScale{{}, parent.rotation, parent.scale};
        EXPECT_EQ(local, turnAndScale.InverseTransformPoint(offset));
        Vec3 back = GeneralChild(parent, local, {}, Vec3::One()).position - parent.position;
        EXPECT_NEAR(back.x, offset.x, 1e-4f);
        EXPECT_NEAR(back.y, offset.y, 1e-4f);
        EXPECT_NEAR(back.z, offset.z, 1e-4f);
    }
}

}  // namespace
