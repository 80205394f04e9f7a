/*
 * Makes tweens of a transform's position, rotation and scale in the TweenManager of the
 * transform's own engine. Each function hands the manager a way to read one property, a way to
 * write it, the goal and the duration. The lambdas hold the transform by reference, so it is also
 * passed as the tween's target, which ties the tween to the transform's life. Single-axis tweens
 * share a template that goes through the whole vector, while punches pass an offset instead of an
 * end value.
 */
#include "platform/tween/transform_tweens.h"

#include "platform/engine.h"
#include "platform/tween/tween_manager.h"

namespace engine {

namespace {
TweenManager& ManagerOf(Transform& transform) {
    return transform.engine().Subsystem<TweenManager>();
}

// One axis of a Vec3 property, read and written through the whole value.
template <Vec3 (Transform::*Get)() const, void (Transform::*Set)(Vec3)>
Tween AxisTween(Transform& t, float Vec3::*axis, float to, float duration) {
    return ManagerOf(t).To([&t, axis] { return (t.*Get)().*axis; },
                           [&t, axis](float value) {
                               // The vector is read again at each write, so the other two axes
                               // keep whatever they hold by then. With the position at (1, 2, 3),
                               // writing x = 5 gives (5, 2, 3), and an X and a Y tween can run
                               // side by side.
                               Vec3 v = (t.*Get)();
                               v.*axis = value;
                               (t.*Set)(v);
                           },
                           to, duration, &t);
}
}  // namespace

Tween TweenPosition(Transform& t, Vec3 to, float duration) {
    return ManagerOf(t).To([&t] { return t.position(); }, [&t](Vec3 v) { t.set_position(v); }, to,
                           duration, &t);
}
Tween TweenPositionX(Transform& t, float to, float duration) {
    return AxisTween<&Transform::position, &Transform::set_position>(t, &Vec3::x, to, duration);
}
Tween TweenPositionY(Transform& t, float to, float duration) {
    return AxisTween<&Transform::position, &Transform::set_position>(t, &Vec3::y, to, duration);
}
Tween TweenPositionZ(Transform& t, float to, float duration) {
    return AxisTween<&Transform::position, &Transform::set_position>(t, &Vec3::z, to, duration);
}

Tween TweenLocalPosition(Transform& t, Vec3 to, float duration) {
    return ManagerOf(t).To([&t] { return t.localPosition(); },
                           [&t](Vec3 v) { t.set_localPosition(v); }, to, duration, &t);
}
Tween TweenLocalPositionX(Transform& t, float to, float duration) {
    return AxisTween<&Transform::localPosition, &Transform::set_localPosition>(t, &Vec3::x, to,
                                                                               duration);
}
Tween TweenLocalPositionY(Transform& t, float to, float duration) {
    return AxisTween<&Transform::localPosition, &Transform::set_localPosition>(t, &Vec3::y, to,
                                                                               duration);
}
Tween TweenLocalPositionZ(Transform& t, float to, float duration) {
    return AxisTween<&Transform::localPosition, &Transform::set_localPosition>(t, &Vec3::z, to,
                                                                               duration);
}

Tween TweenRotation(Transform& t, Quat to, float duration) {
    return ManagerOf(t).To([&t] { return t.rotation(); }, [&t](Quat q) { t.set_rotation(q); }, to,
                           duration, &t);
}
Tween TweenLocalRotation(Transform& t, Quat to, float duration) {
    return ManagerOf(t).To([&t] { return t.localRotation(); },
                           [&t](Quat q) { t.set_localRotation(q); }, to, duration, &t);
}
Tween TweenLocalRotation(Transform& t, Vec3 eulerDegrees, float duration) {
    // Only the final orientation survives the conversion, not the number of turns: 360 degrees
    // ends where 0 does, and from 0 an angle of 350 turns 10 degrees the other way.
    return TweenLocalRotation(t, Quat::Euler(eulerDegrees), duration);
}

Tween TweenScale(Transform& t, Vec3 to, float duration) {
    return ManagerOf(t).To([&t] { return t.localScale(); }, [&t](Vec3 v) { t.set_localScale(v); },
                           to, duration, &t);
}
Tween TweenScale(Transform& t, float uniform, float duration) {
    // All three axes end at the same factor, so a scale that starts uneven, such as (1, 2, 1),
    // ends even.
    return TweenScale(t, Vec3{uniform, uniform, uniform}, duration);
}

Tween PunchScale(Transform& t, Vec3 punch, float duration, int vibrato, float elasticity) {
    // With a punch of 0.2 on a scale of 1 and 10 swings at elasticity 1, the first swing reaches
    // 1.2 and the second 0.82, nine tenths of the punch on the other side.
    return ManagerOf(t).Punch([&t] { return t.localScale(); },
                              [&t](Vec3 v) { t.set_localScale(v); }, punch, duration, vibrato,
                              elasticity, &t);
}
Tween PunchLocalPosition(Transform& t, Vec3 punch, float duration, int vibrato, float elasticity) {
    // Elasticity 0 brings every second swing back to the start position without going past it.
    return ManagerOf(t).Punch([&t] { return t.localPosition(); },
                              [&t](Vec3 v) { t.set_localPosition(v); }, punch, duration, vibrato,
                              elasticity, &t);
}

}  // namespace engine
