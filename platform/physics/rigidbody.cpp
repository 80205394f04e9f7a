/*
 * Carries a body's own state and passes to the PhysicsWorld whatever affects simulation. Enabling
 * registers the body and disabling unregisters it; in between _slot is non-negative, and the
 * setters use that as the sign that there is a world to notify. Forces gather here as pending
 * acceleration or change velocity at once.
 */
#include "platform/physics/rigidbody.h"

#include <string>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/physics/physics_world.h"

namespace engine {

namespace {
PhysicsWorld* WorldOf(const Rigidbody& body) {
    return body.engine().FindSubsystem<PhysicsWorld>();
}
}  // namespace

void Rigidbody::OnEnable() {
    engine().Subsystem<PhysicsWorld>().Register(*this);
}

void Rigidbody::OnDisable() {
    if (PhysicsWorld* world = WorldOf(*this)) {
        world->Unregister(*this);
    }
}

// The new mode and the cleared motion are stored before BodyModeChanged runs, so the world sees
// the final state. Clearing the pending acceleration keeps old forces from acting when the body
// turns dynamic again.
void Rigidbody::set_isKinematic(bool value) {
    if (_isKinematic == value) {
        return;
    }
    _isKinematic = value;
    if (value) {
        _velocity = {};
        _pendingAcceleration = {};
    }
    if (_slot >= 0) {
        WorldOf(*this)->BodyModeChanged(*this);
    }
}

void Rigidbody::set_useGravity(bool value) {
    _useGravity = value;
    WakeUp();
}

void Rigidbody::set_mass(float value) {
    // Written as a negated test so that NaN is refused too; AddForce divides by the mass.
    if (!(value > 0)) {
        log::Error("PHYSICS: [" + gameObject()->name() + "] mass must be positive, not " +
                   std::to_string(value));
        return;
    }
    _mass = value;
}

void Rigidbody::set_velocity(Vec3 value) {
    _velocity = value;
    WakeUp();
}

Vec3 Rigidbody::position() const {
    return transform()->position();
}

void Rigidbody::set_position(Vec3 value) {
    transform()->set_position(value);
    WakeUp();
}

// With mass 2, a Force of 10 adds 5 to the pending acceleration, while an Impulse of 10 adds 5 to
// the velocity at once. Repeated calls add up.
void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    switch (mode) {
        case ForceMode::Force:
            _pendingAcceleration += force / _mass;
            break;
        case ForceMode::Acceleration:
            _pendingAcceleration += force;
            break;
        case ForceMode::Impulse:
            _velocity += force / _mass;
            break;
        case ForceMode::VelocityChange:
            _velocity += force;
            break;
    }
    WakeUp();
}

bool Rigidbody::IsSleeping() const {
    PhysicsWorld* world = _slot >= 0 ? WorldOf(*this) : nullptr;
    return world && world->IsSleeping(*this);
}

void Rigidbody::Sleep() {
    if (_slot >= 0) {
        WorldOf(*this)->Sleep(*this);
    }
}

void Rigidbody::WakeUp() {
    if (_slot >= 0) {
        WorldOf(*this)->WakeUp(*this);
    }
}

}  // namespace engine
