#pragma once
// Exact tests between two world shapes: overlap, how to push one out of the other, when one
// moving in a straight line meets the other, and where a ray enters a shape.
#include <optional>

#include "platform/geometry.h"
#include "platform/physics/shape.h"

namespace engine {

// Moving `a` by normal * depth separates it from `b`; the normal points from b towards a.
struct Penetration {
    Vec3 normal;
    float depth = 0;
};

// The times t (in units of the displacement) at which `a + t * d` overlaps `b`: from enter to
// exit, either of which may lie outside [0, 1]. `normal` is the contact normal at enter.
struct SweepInterval {
    float enter = 0;
    float exit = 0;
    Vec3 normal;
};

// Shapes that only touch do not overlap.
bool Overlaps(const Shape& a, const Shape& b);
std::optional<Penetration> Penetrate(const Shape& a, const Shape& b);
// None when a, moving along the whole line through d, never overlaps b. Exact for boxes
// against boxes and spheres against spheres; a sphere against a box is treated as the box
// grown by the radius, which only errs at edges and corners, towards an early contact.
std::optional<SweepInterval> Sweep(const Shape& a, Vec3 d, const Shape& b);
// Whether a overlaps b at some moment while it moves by d.
bool OverlapsWhileMoving(const Shape& a, Vec3 d, const Shape& b);

// A turned box's candidate separating axes against any unturned box (its face normals, the
// world's axes and the crosses of their edges) and its own shadow on each: what stays the same
// for every unturned piece one moving knife is tested against in a step.
struct TurnedBoxAxes {
    // The box they were worked out for, so they are never used for another.
    Vec3 frame[3];
    Vec3 half;
    Vec3 axes[15];
    float radius[15];
    int count = 0;
};
// None unless `box` is a box turned far enough from the world's axes that the general tests
// treat it as turned.
std::optional<TurnedBoxAxes> AxesAgainstUnturned(const Shape& box);
// The same answer as OverlapsWhileMoving(a, d, b), to the bit. It is quicker when one of the
// two is the box `turned` was worked out for and the other is an unturned box.
bool OverlapsWhileMoving(const Shape& a, Vec3 d, const Shape& b, const TurnedBoxAxes& turned);

struct ShapeHit {
    float distance = 0;
    Vec3 normal;
};
// Where the ray enters the shape within maxDistance; none when it misses or starts inside.
std::optional<ShapeHit> Raycast(const Shape& shape, const Ray& ray, float maxDistance);

}  // namespace engine
