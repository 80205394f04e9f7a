/*
 * Ties colliders to the physics world and turns their local sizes into world shapes. Enabling
 * registers a collider and disabling unregisters it; setters store the new value before
 * ShapeChanged tells the world. While _slot is negative those notices are dropped, and bounds come
 * from the transform instead.
 */
#include "platform/physics/collider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "platform/physics/narrow_phase.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/pose_cache.h"

namespace engine {

PhysicsWorld* Collider::World() const {
    return engine().FindSubsystem<PhysicsWorld>();
}

void Collider::OnEnable() {
    engine().Subsystem<PhysicsWorld>().Register(*this);
}

void Collider::OnDisable() {
    // The world lookup can come back null; there is then nothing to unregister from.
    if (PhysicsWorld* world = World()) {
        world->Unregister(*this);
    }
}

void Collider::LayerChanged() {
    if (_slot < 0) {
        return;
    }
    if (PhysicsWorld* world = World()) {
        world->ColliderLayerChanged(*this);
    }
}

void Collider::set_isTrigger(bool value) {
    if (_isTrigger == value) {
        return;
    }
    _isTrigger = value;
    ShapeChanged();
}

void Collider::ShapeChanged() {
    if (_slot < 0) {
        return;
    }
    if (PhysicsWorld* world = World()) {
        world->ColliderChanged(*this);
    }
}

Rigidbody* Collider::attachedRigidbody() const {
    // An unregistered collider reports no body, even with a Rigidbody on its own object.
    PhysicsWorld* world = _slot >= 0 ? World() : nullptr;
    return world ? world->BodyOf(*this) : nullptr;
}

Shape Collider::worldShape() const {
    return ShapeAt(PoseCache::Fresh(*transform()));
}

Aabb Collider::bounds() const {
    PhysicsWorld* world = _slot >= 0 ? World() : nullptr;
    return world ? world->BoundsOf(*this) : worldShape().Bounds();
}

std::optional<RaycastHit> Collider::Raycast(const Ray& ray, float maxDistance) const {
    auto hit = engine::Raycast(worldShape(), ray, maxDistance);
    if (!hit) {
        return std::nullopt;
    }
    // The hit carries a mutable Collider pointer, so this const method has to cast its own
    // constness away.
    return RaycastHit{const_cast<Collider*>(this), ray.GetPoint(hit->distance), hit->normal,
                      hit->distance};
}

void BoxCollider::set_center(Vec3 value) {
    _center = value;
    ShapeChanged();
}

void BoxCollider::set_size(Vec3 value) {
    _size = value;
    ShapeChanged();
}

Vec3 BoxCollider::CenterAt(const Pose& pose) const {
    return pose.TransformPoint(_center);
}

Shape BoxCollider::ShapeAt(const Pose& pose) const {
    // Halved because the box is built from half-sizes: size 2 at scale 3 reaches 3 each way from
    // the centre.
    return Shape::Box(CenterAt(pose), pose.rotation, Scale(pose.scale, _size) * 0.5f);
}

void SphereCollider::set_center(Vec3 value) {
    _center = value;
    ShapeChanged();
}

void SphereCollider::set_radius(float value) {
    _radius = value;
    ShapeChanged();
}

Vec3 SphereCollider::CenterAt(const Pose& pose) const {
    return pose.TransformPoint(_center);
}

Shape SphereCollider::ShapeAt(const Pose& pose) const {
    // Absolute values keep a mirrored object's radius positive: scale (-3, 1, 2) gives 3, so
    // radius 0.5 becomes 1.5.
    float scale =
        std::max({std::fabs(pose.scale.x), std::fabs(pose.scale.y), std::fabs(pose.scale.z)});
    return Shape::Sphere(CenterAt(pose), _radius * scale);
}

}  // namespace engine
