#pragma once
// Colliders: the solid or trigger shapes of scene objects. A collider takes part in physics
// while it is enabled on an active object; its object's layer decides which queries see it.
// Its rigid body is the nearest enabled Rigidbody on its object or above it.
#include <optional>

#include "platform/component.h"
#include "platform/geometry.h"
#include "platform/physics/aabb.h"
#include "platform/physics/shape.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;
class Collider;

struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

class Collider : public Component {
  public:
    // A trigger reports overlaps (OnTriggerEnter) and never blocks a falling body.
    bool isTrigger() const { return _isTrigger; }
    void set_isTrigger(bool value);
    // The rigid body this collider moves with, or nullptr for static geometry.
    Rigidbody* attachedRigidbody() const;
    // The world box around the collider: where the last physics step saw it, or where its
    // transform puts it now while it is not taking part in physics.
    Aabb bounds() const;
    // The shape in world space, read from the transform now.
    Shape worldShape() const;
    // Where the ray enters this collider alone, within maxDistance.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) const;
    Vec3 ClosestPoint(Vec3 position) const { return worldShape().ClosestPoint(position); }

    void OnEnable() override;
    void OnDisable() override;

    // The world shape for a transform at `pose`.
    virtual Shape ShapeAt(const Pose& pose) const = 0;
    // The centre of that shape alone: a pose moved without turning or scaling moves the shape
    // without changing its axes or size.
    virtual Vec3 CenterAt(const Pose& pose) const = 0;

  protected:
    Collider() = default;
    // Subclasses call this when their size or centre changes.
    void ShapeChanged();

  private:
    friend class PhysicsWorld;
    PhysicsWorld* World() const;
    void LayerChanged() override;

    int _slot = -1;  // the world's slot while registered
    bool _isTrigger = false;
};

// A box of `size` around `center`, both in the object's local space.
class BoxCollider final : public Collider {
  public:
    Vec3 center() const { return _center; }
    void set_center(Vec3 value);
    Vec3 size() const { return _size; }
    void set_size(Vec3 value);

    Shape ShapeAt(const Pose& pose) const override;
    Vec3 CenterAt(const Pose& pose) const override;

  private:
    Vec3 _center;
    Vec3 _size = Vec3::One();
};

// A sphere around `center`; its radius grows with the largest axis of the object's scale.
class SphereCollider final : public Collider {
  public:
    Vec3 center() const { return _center; }
    void set_center(Vec3 value);
    float radius() const { return _radius; }
    void set_radius(float value);

    Shape ShapeAt(const Pose& pose) const override;
    Vec3 CenterAt(const Pose& pose) const override;

  private:
    Vec3 _center;
    float _radius = 0.5f;
};

}  // namespace engine
