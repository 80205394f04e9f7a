#pragma once
// A rigid body: makes its object's colliders move under physics. A dynamic body falls with
// gravity, slows with drag and comes to rest on static colliders; a kinematic body is held in
// place and moves only when its transform is set (by code or a tween), yet still sets off
// triggers. Bodies translate only: they never turn.
#include "platform/component.h"
#include "platform/math.h"

namespace engine {

enum class ForceMode {
    Force,           // newtons, over one step, divided by mass
    Acceleration,    // over one step, mass ignored
    Impulse,         // at once, divided by mass
    VelocityChange,  // at once, mass ignored
};

enum class CollisionDetectionMode {
    // Overlaps are tested where the step leaves the bodies.
    Discrete,
    // A body's triggers are also tested along the straight path it moved this step, so a fast
    // move cannot jump over a thin collider. Falling bodies never tunnel in either mode.
    Continuous,
};

class Rigidbody final : public Component {
  public:
    bool isKinematic() const { return _isKinematic; }
    // Becoming kinematic stops the body; becoming dynamic wakes it.
    void set_isKinematic(bool value);
    bool useGravity() const { return _useGravity; }
    void set_useGravity(bool value);
    float mass() const { return _mass; }
    // Non-positive masses are refused with an error.
    void set_mass(float value);
    float drag() const { return _drag; }
    void set_drag(float value) { _drag = value < 0 ? 0 : value; }
    // Kept for authored data; bodies do not rotate.
    float angularDrag() const { return _angularDrag; }
    void set_angularDrag(float value) { _angularDrag = value < 0 ? 0 : value; }
    CollisionDetectionMode collisionDetectionMode() const { return _detection; }
    void set_collisionDetectionMode(CollisionDetectionMode mode) { _detection = mode; }

    Vec3 velocity() const { return _velocity; }
    // Wakes a dynamic body; a kinematic body keeps it for reading only.
    void set_velocity(Vec3 value);
    // The world position of the body's object.
    Vec3 position() const;
    // Places the body at once (a teleport); a sleeping body wakes.
    void set_position(Vec3 value);
    // As set_position; for a kinematic body with continuous detection the move is swept.
    void MovePosition(Vec3 value) { set_position(value); }
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);

    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class PhysicsWorld;

    int _slot = -1;  // the world's slot while registered
    bool _isKinematic = false;
    bool _useGravity = true;
    float _mass = 1;
    float _drag = 0;
    float _angularDrag = 0.05f;
    CollisionDetectionMode _detection = CollisionDetectionMode::Discrete;
    Vec3 _velocity;
    Vec3 _pendingAcceleration;  // from forces, applied at the next step
};

}  // namespace engine
