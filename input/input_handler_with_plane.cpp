/*
 * Turns a finger gesture into movement measured on a plane and, alongside it, on the screen. OnTap
 * clears the movement and takes the starting points; each hold and the closing release then
 * measure from the previous point and move it on. A subclass that overrides OnTap must still call
 * this one, or its first delta starts from the point where the last gesture ended.
 */
#include "input/input_handler_with_plane.h"

#include <cmath>

#include "input/input_manager.h"

namespace Core {

const engine::Transform& VN_Input_InputHandlerWithPlane::PlaneTransform() const {
    const engine::Transform* authored = plane.get();
    return authored ? *authored : *transform();
}

engine::Vec3 VN_Input_InputHandlerWithPlane::ScreenPosition() const {
    engine::Vec2 p = InputManager()->TouchPosition();
    return {p.x, p.y, 0};
}

engine::Ray VN_Input_InputHandlerWithPlane::GetTouchRay() const {
    return InputManager()->GetTouchRay();
}

engine::Plane VN_Input_InputHandlerWithPlane::GetLogicPlane() const {
    const engine::Transform& t = PlaneTransform();
    return engine::Plane(t.up(), t.position());
}

float VN_Input_InputHandlerWithPlane::GetDistanceToPlane(const engine::Ray& ray,
                                                         const engine::Plane& plane) {
    float facing = engine::Dot(ray.direction, plane.normal);
    // A ray nearly parallel to the plane would divide by almost 0; distance 0 makes
    // GetPointInPlane use the ray's origin.
    if (std::fabs(facing) < 1e-7f) {
        return 0;
    }
    // From 10 above the plane looking straight down, -10 / -1 gives 10; a plane behind the ray
    // gives a negative distance.
    return -plane.GetDistanceToPoint(ray.origin) / facing;
}

engine::Vec3 VN_Input_InputHandlerWithPlane::GetPointInPlane(const engine::Ray& ray) const {
    float distance = GetDistanceToPlane(ray, GetLogicPlane());
    // The result is local to the plane's transform, so moving that transform shifts the point even
    // under a still finger.
    return PlaneTransform().InverseTransformPoint(ray.GetPoint(distance));
}

engine::Vec3 VN_Input_InputHandlerWithPlane::GetPointInPlaneWithCurrentTouchRay() const {
    return GetPointInPlane(GetTouchRay());
}

void VN_Input_InputHandlerWithPlane::OnTap() {
    _touchDeltaMovement = {};
    _touchTotalMovement = {};
    _touchDeltaMovementMP = {};
    _previousPointOnPlane = GetPointInPlaneWithCurrentTouchRay();
    _previousPointOnPlaneMP = ScreenPosition();
}

void VN_Input_InputHandlerWithPlane::OnTapHold() {
    SetTouchDeltaMovement();
}

void VN_Input_InputHandlerWithPlane::OnTapUp() {
    SetTouchDeltaMovement();
}

void VN_Input_InputHandlerWithPlane::SetTouchDeltaMovement() {
    engine::Vec3 point = GetPointInPlaneWithCurrentTouchRay();
    _touchDeltaMovement = (point - _previousPointOnPlane) * touchDeltaMultiplier;
    _touchTotalMovement += _touchDeltaMovement;
    _previousPointOnPlane = point;
    engine::Vec3 screen = ScreenPosition();
    _touchDeltaMovementMP = screen - _previousPointOnPlaneMP;
    _previousPointOnPlaneMP = screen;
}

}  // namespace Core
