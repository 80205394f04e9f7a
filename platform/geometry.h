#pragma once
// Rays and planes shared by camera projection, physics queries and pointer ray-casts.
#include <cmath>
#include <optional>

#include "platform/math.h"

namespace engine {

struct Ray {
    Vec3 origin;
    Vec3 direction;  // unit length
    Ray() = default;
    Ray(Vec3 origin_, Vec3 direction_) : origin(origin_), direction(direction_.Normalized()) {}
    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

// The plane of points p with Dot(normal, p) + distance == 0.
struct Plane {
    Vec3 normal = Vec3::Up();
    float distance = 0;
    Plane() = default;
    Plane(Vec3 normal_, Vec3 inPoint)
        : normal(normal_.Normalized()), distance(-Dot(normal_.Normalized(), inPoint)) {}

    float GetDistanceToPoint(Vec3 point) const { return Dot(normal, point) + distance; }
    // The distance along the ray to the plane when the ray meets it in front of its origin;
    // none for a parallel ray or a plane behind.
    std::optional<float> Raycast(const Ray& ray) const {
        float facing = Dot(ray.direction, normal);
        if (std::fabs(facing) < 1e-7f) {
            return std::nullopt;
        }
        float enter = -GetDistanceToPoint(ray.origin) / facing;
        if (enter < 0) {
            return std::nullopt;
        }
        return enter;
    }
};

}  // namespace engine
