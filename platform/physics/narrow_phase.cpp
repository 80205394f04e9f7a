#include "platform/physics/narrow_phase.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace engine {

namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr float kParallelEpsilon = 1e-6f;

bool Near(Vec3 a, Vec3 b) {
    constexpr float e = 1e-6f;
    return std::fabs(a.x - b.x) < e && std::fabs(a.y - b.y) < e && std::fabs(a.z - b.z) < e;
}

// Boxes turned alike (resting pieces of one slice, all unturned boxes) share their faces'
// directions, and those three directions alone decide.
bool SameFrame(const Shape& a, const Shape& b) {
    return Near(a.axes[0], b.axes[0]) && Near(a.axes[1], b.axes[1]);
}

// The candidate separating axes of two boxes: their face normals and the cross products of
// their edges. Cross products of (nearly) parallel edges are dropped; they add nothing.
int BoxAxes(const Shape& a, const Shape& b, Vec3 (&out)[15]) {
    int n = 0;
    if (SameFrame(a, b)) {
        for (int i = 0; i < 3; ++i) {
            out[n++] = a.axes[i];
        }
        return n;
    }
    for (int i = 0; i < 3; ++i) {
        out[n++] = a.axes[i];
        out[n++] = b.axes[i];
    }
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            Vec3 c = Cross(a.axes[i], b.axes[j]);
            float len2 = c.SqrLength();
            if (len2 > kParallelEpsilon) {
                out[n++] = c / std::sqrt(len2);
            }
        }
    }
    return n;
}

// Axes that decide a sphere against a box (the box's faces) or two spheres (the line between
// the centres, which the caller handles).
int Axes(const Shape& a, const Shape& b, Vec3 (&out)[15]) {
    if (a.kind == Shape::Kind::Box && b.kind == Shape::Kind::Box) {
        return BoxAxes(a, b, out);
    }
    const Shape& box = a.kind == Shape::Kind::Box ? a : b;
    for (int i = 0; i < 3; ++i) {
        out[i] = box.axes[i];
    }
    return 3;
}

// Two unturned boxes (every piece on the table): on a world axis a box's shadow is its
// half-size and the gap between centres is a component. The general tests multiply by exact
// ones and zeros there, so these shortcuts agree with them to the bit.
bool BothAligned(const Shape& a, const Shape& b) {
    return a.kind == Shape::Kind::Box && b.kind == Shape::Kind::Box && a.aligned && b.aligned;
}

struct AlignedAxes {
    float between[3];  // b's centre less a's, per axis
    float reach[3];    // the two half-sizes together, per axis
};

AlignedAxes AxesOfAligned(const Shape& a, const Shape& b) {
    Vec3 d = b.center - a.center;
    return {{d.x, d.y, d.z}, {a.half.x + b.half.x, a.half.y + b.half.y, a.half.z + b.half.z}};
}

bool AlignedOverlap(const Shape& a, const Shape& b) {
    AlignedAxes axes = AxesOfAligned(a, b);
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(axes.between[i]) >= axes.reach[i]) {
            return false;
        }
    }
    return true;
}

std::optional<Penetration> AlignedPenetration(const Shape& a, const Shape& b) {
    AlignedAxes axes = AxesOfAligned(a, b);
    Penetration best{Vec3::Up(), kInfinity};
    for (int i = 0; i < 3; ++i) {
        float c = axes.between[i];
        float depth = axes.reach[i] - std::fabs(c);
        if (depth <= 0) {
            return std::nullopt;
        }
        if (depth < best.depth) {
            best = {a.axes[i] * (c > 0 ? -1.0f : 1.0f), depth};
        }
    }
    return best;
}

std::optional<Penetration> SpherePenetration(Vec3 centerA, float radiusA, Vec3 centerB,
                                             float radiusB) {
    Vec3 d = centerA - centerB;
    float reach = radiusA + radiusB;
    float dist2 = d.SqrLength();
    if (dist2 >= reach * reach) {
        return std::nullopt;
    }
    float dist = std::sqrt(dist2);
    Vec3 normal = dist > 1e-9f ? d / dist : Vec3::Up();
    return Penetration{normal, reach - dist};
}

// Sphere a against box b: the normal runs from the box's nearest point to the centre, or out
// of the nearest face when the centre is inside the box.
std::optional<Penetration> SphereBoxPenetration(const Shape& sphere, const Shape& box) {
    Vec3 q = box.ClosestPoint(sphere.center);
    Vec3 d = sphere.center - q;
    float dist2 = d.SqrLength();
    if (dist2 > 1e-14f) {
        if (dist2 >= sphere.radius * sphere.radius) {
            return std::nullopt;
        }
        float dist = std::sqrt(dist2);
        return Penetration{d / dist, sphere.radius - dist};
    }
    Vec3 rel = sphere.center - box.center;
    const float h[3] = {box.half.x, box.half.y, box.half.z};
    Penetration best{Vec3::Up(), kInfinity};
    for (int i = 0; i < 3; ++i) {
        float along = Dot(rel, box.axes[i]);
        float depth = h[i] - std::fabs(along) + sphere.radius;
        if (depth < best.depth) {
            best = {box.axes[i] * (along < 0 ? -1.0f : 1.0f), depth};
        }
    }
    return best;
}

std::optional<Penetration> BoxPenetration(const Shape& a, const Shape& b) {
    if (BothAligned(a, b)) {
        return AlignedPenetration(a, b);
    }
    Vec3 axes[15];
    int count = BoxAxes(a, b, axes);
    Vec3 between = b.center - a.center;
    Penetration best{Vec3::Up(), kInfinity};
    for (int i = 0; i < count; ++i) {
        float c = Dot(between, axes[i]);
        float depth = a.ProjectedRadius(axes[i]) + b.ProjectedRadius(axes[i]) - std::fabs(c);
        if (depth <= 0) {
            return std::nullopt;
        }
        if (depth < best.depth) {
            best = {axes[i] * (c > 0 ? -1.0f : 1.0f), depth};
        }
    }
    return best;
}

std::optional<SweepInterval> SphereSweep(Vec3 centerA, float radiusA, Vec3 d, Vec3 centerB,
                                         float radiusB) {
    // |centerA + t d - centerB| < reach: a quadratic in t.
    Vec3 m = centerA - centerB;
    float reach = radiusA + radiusB;
    float a = d.SqrLength();
    float c = m.SqrLength() - reach * reach;
    if (a < 1e-14f) {
        if (c >= 0) {
            return std::nullopt;
        }
        return SweepInterval{-kInfinity, kInfinity, m.Normalized()};
    }
    float b = Dot(m, d);
    float disc = b * b - a * c;
    if (disc <= 0) {
        return std::nullopt;
    }
    float root = std::sqrt(disc);
    float enter = (-b - root) / a;
    float exit = (-b + root) / a;
    Vec3 normal = (m + d * enter).Normalized();
    return SweepInterval{enter, exit, normal};
}

}  // namespace

std::optional<Penetration> Penetrate(const Shape& a, const Shape& b) {
    using Kind = Shape::Kind;
    if (a.kind == Kind::Sphere && b.kind == Kind::Sphere) {
        return SpherePenetration(a.center, a.radius, b.center, b.radius);
    }
    if (a.kind == Kind::Sphere) {
        return SphereBoxPenetration(a, b);
    }
    if (b.kind == Kind::Sphere) {
        auto p = SphereBoxPenetration(b, a);
        if (p) {
            p->normal = -p->normal;
        }
        return p;
    }
    return BoxPenetration(a, b);
}

bool Overlaps(const Shape& a, const Shape& b) {
    using Kind = Shape::Kind;
    if (BothAligned(a, b)) {
        return AlignedOverlap(a, b);
    }
    if (a.kind == Kind::Box && b.kind == Kind::Box) {
        Vec3 axes[15];
        int count = BoxAxes(a, b, axes);
        Vec3 between = b.center - a.center;
        for (int i = 0; i < count; ++i) {
            float reach = a.ProjectedRadius(axes[i]) + b.ProjectedRadius(axes[i]);
            if (std::fabs(Dot(between, axes[i])) >= reach) {
                return false;
            }
        }
        return true;
    }
    return Penetrate(a, b).has_value();
}

std::optional<SweepInterval> Sweep(const Shape& a, Vec3 d, const Shape& b) {
    using Kind = Shape::Kind;
    if (a.kind == Kind::Sphere && b.kind == Kind::Sphere) {
        return SphereSweep(a.center, a.radius, d, b.center, b.radius);
    }
    // Slabs: on every axis the moving shadow of a must overlap the shadow of b.
    const bool aligned = BothAligned(a, b);
    Vec3 axes[15];
    int count = aligned ? 3 : Axes(a, b, axes);
    AlignedAxes alignedAxes{};
    if (aligned) {
        alignedAxes = AxesOfAligned(a, b);
        for (int i = 0; i < 3; ++i) {
            axes[i] = a.axes[i];
        }
    }
    const float moved[3] = {d.x, d.y, d.z};
    Vec3 between = b.center - a.center;
    SweepInterval result{-kInfinity, kInfinity, Vec3::Up()};
    for (int i = 0; i < count; ++i) {
        const Vec3& axis = axes[i];
        float reach =
            aligned ? alignedAxes.reach[i] : a.ProjectedRadius(axis) + b.ProjectedRadius(axis);
        float c = aligned ? alignedAxes.between[i] : Dot(between, axis);
        float v = aligned ? moved[i] : Dot(d, axis);
        if (std::fabs(v) < 1e-9f) {
            if (std::fabs(c) >= reach) {
                return std::nullopt;
            }
            continue;
        }
        float t0 = (c - reach) / v;
        float t1 = (c + reach) / v;
        if (t0 > t1) {
            std::swap(t0, t1);
        }
        if (t0 > result.enter) {
            result.enter = t0;
            result.normal = axis * (v > 0 ? -1.0f : 1.0f);
        }
        result.exit = std::min(result.exit, t1);
        if (result.enter >= result.exit) {
            return std::nullopt;
        }
    }
    if (result.enter == -kInfinity) {
        // Never separated along any axis: a still overlaps b, whatever the motion.
        if (auto p = Penetrate(a, b)) {
            result.normal = p->normal;
        }
    }
    return result;
}

bool OverlapsWhileMoving(const Shape& a, Vec3 d, const Shape& b) {
    if (d.SqrLength() < 1e-14f) {
        return Overlaps(a, b);
    }
    auto interval = Sweep(a, d, b);
    return interval && interval->enter < 1 && interval->exit > 0;
}

namespace {

bool IsUnturnedBox(const Shape& s) {
    return s.kind == Shape::Kind::Box && s.aligned;
}

bool IsBoxOf(const Shape& s, const TurnedBoxAxes& turned) {
    return s.kind == Shape::Kind::Box && s.half == turned.half && s.axes[0] == turned.frame[0] &&
           s.axes[1] == turned.frame[1] && s.axes[2] == turned.frame[2];
}

}  // namespace

std::optional<TurnedBoxAxes> AxesAgainstUnturned(const Shape& box) {
    const Shape world;  // its axes are the world's
    if (box.kind != Shape::Kind::Box || box.aligned || SameFrame(box, world)) {
        return std::nullopt;
    }
    TurnedBoxAxes out;
    for (int i = 0; i < 3; ++i) {
        out.frame[i] = box.axes[i];
    }
    out.half = box.half;
    Vec3 found[15];
    int count = BoxAxes(box, world, found);
    // The world's axes first (every other one of the faces): they part most of the pieces
    // that only the bounds brought in. Which axis parts a pair does not change whether it is
    // parted, and an axis met before (or its reverse) parts exactly the same pairs: a box
    // turned about one world axis keeps it, and several crosses come out as world axes.
    auto keep = [&out](Vec3 axis) {
        for (int k = 0; k < out.count; ++k) {
            if (out.axes[k] == axis || out.axes[k] == -axis) {
                return;
            }
        }
        out.axes[out.count++] = axis;
    };
    for (int i = 1; i < 6; i += 2) {
        keep(found[i]);
    }
    for (int i = 0; i < count; ++i) {
        if (i >= 6 || i % 2 == 0) {
            keep(found[i]);
        }
    }
    for (int i = 0; i < out.count; ++i) {
        out.radius[i] = box.ProjectedRadius(out.axes[i]);
    }
    return out;
}

bool OverlapsWhileMoving(const Shape& a, Vec3 d, const Shape& b, const TurnedBoxAxes& turned) {
    const Shape& flat = IsUnturnedBox(a) ? a : b;
    const Shape& other = &flat == &a ? b : a;
    if (!IsUnturnedBox(flat) || !IsBoxOf(other, turned)) {
        return OverlapsWhileMoving(a, d, b);
    }
    // The general sweep's slabs on the same axes, computed alike; with the enter and exit
    // times all that is wanted, the order of the axes does not matter. Swapping a and b only
    // turns some axes around, which turns the same numbers negative.
    const bool still = d.SqrLength() < 1e-14f;
    const Vec3 between = b.center - a.center;
    float enter = -kInfinity, exit = kInfinity;
    for (int i = 0; i < turned.count; ++i) {
        const Vec3& axis = turned.axes[i];
        float reach = flat.ProjectedRadius(axis) + turned.radius[i];
        float c = Dot(between, axis);
        float v = still ? 0.0f : Dot(d, axis);
        if (std::fabs(v) < 1e-9f) {
            if (std::fabs(c) >= reach) {
                return false;
            }
            continue;
        }
        float t0 = (c - reach) / v;
        float t1 = (c + reach) / v;
        if (t0 > t1) {
            std::swap(t0, t1);
        }
        enter = std::max(enter, t0);
        exit = std::min(exit, t1);
        if (enter >= exit) {
            return false;
        }
    }
    return enter < 1 && exit > 0;
}

std::optional<ShapeHit> Raycast(const Shape& shape, const Ray& ray, float maxDistance) {
    if (shape.kind == Shape::Kind::Sphere) {
        auto s = SphereSweep(ray.origin, 0, ray.direction, shape.center, shape.radius);
        if (!s || s->enter < 0 || s->enter > maxDistance) {
            return std::nullopt;
        }
        return ShapeHit{s->enter, s->normal};
    }
    Vec3 rel = shape.center - ray.origin;
    const float h[3] = {shape.half.x, shape.half.y, shape.half.z};
    float enter = -kInfinity, exit = kInfinity;
    Vec3 normal;
    for (int i = 0; i < 3; ++i) {
        float c = Dot(rel, shape.axes[i]);
        float v = Dot(ray.direction, shape.axes[i]);
        if (std::fabs(v) < 1e-9f) {
            if (std::fabs(c) > h[i]) {
                return std::nullopt;
            }
            continue;
        }
        float t0 = (c - h[i]) / v, t1 = (c + h[i]) / v;
        if (t0 > t1) {
            std::swap(t0, t1);
        }
        if (t0 > enter) {
            enter = t0;
            normal = shape.axes[i] * (v > 0 ? -1.0f : 1.0f);
        }
        exit = std::min(exit, t1);
    }
    if (enter > exit || enter < 0 || enter > maxDistance) {
        return std::nullopt;
    }
    return ShapeHit{enter, normal};
}

}  // namespace engine
