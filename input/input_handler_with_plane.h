#pragma once
// A handler that follows the finger across a plane in the world (the store's swipe between
// rooms): the pointer is projected onto the plane through the plane transform's position, with
// its up axis as normal, and movements are reported in that transform's local coordinates.

#include "input/input_handler.h"
#include "platform/geometry.h"
#include "platform/math.h"
#include "platform/object.h"
#include "platform/transform.h"

namespace Core {

class VN_Input_InputHandlerWithPlane : public VN_Input_InputHandler {
  public:
    // Defines the logic plane; when unset, the handler's own transform does.
    engine::Ref<engine::Transform> plane;
    // Scales plane movements (not screen movements).
    float touchDeltaMultiplier = 1;

    // Plane movement of the last step, scaled.
    engine::Vec3 TouchDeltaMovement() const { return _touchDeltaMovement; }
    // Sum of the plane movements since the tap.
    engine::Vec3 TouchTotalMovement() const { return _touchTotalMovement; }
    // Screen movement of the last step in pixels, unscaled.
    engine::Vec3 TouchDeltaMovementMP() const { return _touchDeltaMovementMP; }

    void OnTap() override;
    void OnTapHold() override;
    void OnTapUp() override;

    engine::Ray GetTouchRay() const;
    engine::Plane GetLogicPlane() const;
    // Where the ray meets the logic plane, in the plane transform's local coordinates. The
    // signed distance is taken whether or not the ray hits: parallel gives the ray's origin,
    // a plane behind the ray a point behind it.
    engine::Vec3 GetPointInPlane(const engine::Ray& ray) const;
    engine::Vec3 GetPointInPlaneWithCurrentTouchRay() const;
    // The signed distance along the ray to the plane; 0 for a ray parallel to it.
    static float GetDistanceToPlane(const engine::Ray& ray, const engine::Plane& plane);
    void SetTouchDeltaMovement();

  protected:
    VN_Input_InputHandlerWithPlane() = default;

  private:
    const engine::Transform& PlaneTransform() const;
    engine::Vec3 ScreenPosition() const;

    engine::Vec3 _touchDeltaMovement;
    engine::Vec3 _touchTotalMovement;
    engine::Vec3 _touchDeltaMovementMP;
    engine::Vec3 _previousPointOnPlane;
    engine::Vec3 _previousPointOnPlaneMP;
};

}  // namespace Core
