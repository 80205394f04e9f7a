#pragma once
// Tweens of a transform's position, rotation and scale, and its punch-scale. Each is bound to
// the transform, so it dies with its object. Positions are world or local as named; rotations
// take the shorter arc to the end rotation.

#include "platform/math.h"
#include "platform/transform.h"
#include "platform/tween/tween.h"

namespace engine {

Tween TweenPosition(Transform& transform, Vec3 to, float duration);
Tween TweenPositionX(Transform& transform, float to, float duration);
Tween TweenPositionY(Transform& transform, float to, float duration);
Tween TweenPositionZ(Transform& transform, float to, float duration);
Tween TweenLocalPosition(Transform& transform, Vec3 to, float duration);
Tween TweenLocalPositionX(Transform& transform, float to, float duration);
Tween TweenLocalPositionY(Transform& transform, float to, float duration);
Tween TweenLocalPositionZ(Transform& transform, float to, float duration);

Tween TweenRotation(Transform& transform, Quat to, float duration);
Tween TweenLocalRotation(Transform& transform, Quat to, float duration);
// Euler angles in degrees (see Quat::Euler).
Tween TweenLocalRotation(Transform& transform, Vec3 eulerDegrees, float duration);

Tween TweenScale(Transform& transform, Vec3 to, float duration);
Tween TweenScale(Transform& transform, float uniform, float duration);

// Local scale swings out by `punch` (added to the scale) and back; see TweenManager::Punch.
Tween PunchScale(Transform& transform, Vec3 punch, float duration, int vibrato = 10,
                 float elasticity = 1);
Tween PunchLocalPosition(Transform& transform, Vec3 punch, float duration, int vibrato = 10,
                         float elasticity = 1);

}  // namespace engine
