#pragma once
// World-space placement of a transform (position, rotation, scale), and the world shape of a
// collider built from it: an oriented box or a sphere, the form every physics test works on.
#include <cmath>
#include <cstdint>

#include "platform/math.h"
#include "platform/physics/aabb.h"

namespace engine {

struct Pose {
    Vec3 position;
    Quat rotation;
    Vec3 scale = Vec3::One();

    // Neither turned nor scaled, as most parents of moving pieces are: what lies under such a
    // pose is placed by additions alone, as Transform's world getters skip such levels.
    bool Plain() const { return rotation == Quat::Identity() && scale == Vec3::One(); }
    // The world position of a point given in this pose's space.
    Vec3 TransformPoint(Vec3 local) const {
        Vec3 scaled = Scale(scale, local);
        return position + (rotation == Quat::Identity() ? scaled : rotation * scaled);
    }
    // The pose of a child with the given local values under this pose (the same composition
    // as Transform's world getters, so the two agree).
    Pose Child(Vec3 localPosition, Quat localRotation, Vec3 localScale) const {
        if (Plain()) {
            return {position + localPosition, localRotation, localScale};
        }
        return {TransformPoint(localPosition), rotation * localRotation, Scale(scale, localScale)};
    }
    // The local position under this pose of a world point (inverse of Child's position).
    Vec3 InverseTransformPoint(Vec3 world) const;
    // A world offset in this pose's space: unturned, then unscaled.
    Vec3 InverseTransformVector(Vec3 world) const {
        return Plain() ? world : Pose{{}, rotation, scale}.InverseTransformPoint(world);
    }
    bool operator==(const Pose&) const = default;
};

struct Shape {
    enum class Kind : std::uint8_t { Box, Sphere };

    Kind kind = Kind::Box;
    Vec3 center;
    // Box only: unit axes in world space and the half-size along each.
    Vec3 axes[3] = {Vec3::Right(), Vec3::Up(), Vec3::Forward()};
    Vec3 half;
    // Box only: the axes are exactly the world's (an unturned box), so each test along them
    // may read components instead of projecting.
    bool aligned = true;
    // Sphere only.
    float radius = 0;

    static Shape Box(Vec3 center, Quat rotation, Vec3 halfExtents);
    static Shape Sphere(Vec3 center, float radius);

    Aabb Bounds() const;
    // Half the size of Bounds(): the same for every centre, so a shape carried without turning
    // keeps it.
    Vec3 BoundsExtents() const;
    // Half the width of the shape's shadow on `axis`, in units of |axis|.
    // Inline: the sweeps ask it for every axis of every pair.
    float ProjectedRadius(Vec3 axis) const {
        if (kind == Kind::Sphere) {
            return radius * axis.Length();
        }
        if (aligned) {
            // The dot products with the world's axes are the components, exactly.
            return half.x * std::fabs(axis.x) + half.y * std::fabs(axis.y) +
                   half.z * std::fabs(axis.z);
        }
        return half.x * std::fabs(Dot(axes[0], axis)) + half.y * std::fabs(Dot(axes[1], axis)) +
               half.z * std::fabs(Dot(axes[2], axis));
    }
    // The point of the shape nearest to `p` (p itself when inside).
    Vec3 ClosestPoint(Vec3 p) const;
    Shape Translated(Vec3 d) const {
        Shape moved = *this;
        moved.center += d;
        return moved;
    }
    // The smallest half-size, used to tell a move that could jump over the shape.
    float Thickness() const;
};

}  // namespace engine
