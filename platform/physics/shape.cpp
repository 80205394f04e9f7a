/*
 * Builds world-space boxes and spheres and answers the geometric questions asked of them: bounds,
 * nearest point and thickness. The factories take sizes of either sign and store them as
 * non-negative, which the later methods rely on. It also holds the inverse of Pose's point
 * transform.
 */
#include "platform/physics/shape.h"

#include <cmath>

namespace engine {

namespace {
// An axis scaled to zero has no inverse; 0 keeps infinities and NaN out of the local point.
float SafeDivide(float a, float b) {
    return b == 0 ? 0.0f : a / b;
}
}  // namespace

// Undoes TransformPoint in reverse order: position, rotation, then scale. Unturned at x 10 with
// scale 2, world x 14 becomes local 2.
Vec3 Pose::InverseTransformPoint(Vec3 world) const {
    Vec3 local = rotation.Inverse() * (world - position);
    return {SafeDivide(local.x, scale.x), SafeDivide(local.y, scale.y),
            SafeDivide(local.z, scale.z)};
}

Shape Shape::Box(Vec3 center, Quat rotation, Vec3 halfExtents) {
    Shape s;
    s.kind = Kind::Box;
    s.center = center;
    s.axes[0] = rotation * Vec3::Right();
    s.axes[1] = rotation * Vec3::Up();
    s.axes[2] = rotation * Vec3::Forward();
    // The comparison is exact because ProjectedRadius then reads plain components; a box turned by
    // a quarter does not count as aligned.
    s.aligned =
        s.axes[0] == Vec3::Right() && s.axes[1] == Vec3::Up() && s.axes[2] == Vec3::Forward();
    s.half = {std::fabs(halfExtents.x), std::fabs(halfExtents.y), std::fabs(halfExtents.z)};
    return s;
}

Shape Shape::Sphere(Vec3 center, float radius) {
    Shape s;
    s.kind = Kind::Sphere;
    s.center = center;
    s.radius = std::fabs(radius);
    s.half = {s.radius, s.radius, s.radius};
    s.aligned = false;
    return s;
}

Aabb Shape::Bounds() const {
    return Aabb::FromCenterExtents(center, BoundsExtents());
}

Vec3 Shape::BoundsExtents() const {
    if (kind == Kind::Sphere) {
        return {radius, radius, radius};
    }
    Vec3 e;
    // Each world axis sums what the three box axes reach along it. A box with half-sizes of 1,
    // turned 45 degrees about up, reaches about 0.71 + 0.71 = 1.41 along x.
    e.x = std::fabs(axes[0].x) * half.x + std::fabs(axes[1].x) * half.y +
          std::fabs(axes[2].x) * half.z;
    e.y = std::fabs(axes[0].y) * half.x + std::fabs(axes[1].y) * half.y +
          std::fabs(axes[2].y) * half.z;
    e.z = std::fabs(axes[0].z) * half.x + std::fabs(axes[1].z) * half.y +
          std::fabs(axes[2].z) * half.z;
    return e;
}

Vec3 Shape::ClosestPoint(Vec3 p) const {
    Vec3 d = p - center;
    if (kind == Kind::Sphere) {
        float len = d.Length();
        // A point at the centre has length 0 and returns here as inside, so the division never
        // sees zero.
        return len <= radius ? p : center + d * (radius / len);
    }
    Vec3 q = center;
    const float h[3] = {half.x, half.y, half.z};
    for (int i = 0; i < 3; ++i) {
        // The offset is measured along each box axis and cut to the half-size: 3 along an axis of
        // half-size 1 becomes 1. An inside point is rebuilt from its own offsets.
        q += axes[i] * std::clamp(Dot(d, axes[i]), -h[i], h[i]);
    }
    return q;
}

float Shape::Thickness() const {
    if (kind == Kind::Sphere) {
        return radius;
    }
    return std::min({half.x, half.y, half.z});
}

}  // namespace engine
