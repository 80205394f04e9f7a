#pragma once
// How each tweenable type is interpolated, offset (relative tweens) and measured (speed-based
// tweens): float, int, Vec2, Vec3, Quat and Color.

#include <cmath>
#include <type_traits>

#include "platform/math.h"

namespace engine::tween_values {

template <class T>
inline constexpr bool kTweenable =
    std::is_same_v<T, float> || std::is_same_v<T, int> || std::is_same_v<T, Vec2> ||
    std::is_same_v<T, Vec3> || std::is_same_v<T, Quat> || std::is_same_v<T, Color>;

inline float Interpolate(float a, float b, float t) {
    return a + (b - a) * t;
}
// Int tweens round to the nearest whole number, so a counter shows every value on its way.
inline int Interpolate(int a, int b, float t) {
    return static_cast<int>(std::lround(a + (static_cast<double>(b) - a) * t));
}
inline Vec2 Interpolate(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * t;
}
inline Vec3 Interpolate(Vec3 a, Vec3 b, float t) {
    return Lerp(a, b, t);
}
// Rotations take the shorter arc; eases that overshoot swing past the end along it.
inline Quat Interpolate(Quat a, Quat b, float t) {
    return Slerp(a, b, t);
}
inline Color Interpolate(Color a, Color b, float t) {
    return Lerp(a, b, t);
}

inline float Offset(float a, float by) {
    return a + by;
}
inline int Offset(int a, int by) {
    return a + by;
}
inline Vec2 Offset(Vec2 a, Vec2 by) {
    return a + by;
}
inline Vec3 Offset(Vec3 a, Vec3 by) {
    return a + by;
}
// A relative rotation turns by `by` about the rotation's own axes.
inline Quat Offset(Quat a, Quat by) {
    return (a * by).Normalized();
}
inline Color Offset(Color a, Color by) {
    return {a.r + by.r, a.g + by.g, a.b + by.b, a.a + by.a};
}

inline float Distance(float a, float b) {
    return std::fabs(b - a);
}
inline float Distance(int a, int b) {
    return std::fabs(static_cast<float>(b) - static_cast<float>(a));
}
inline float Distance(Vec2 a, Vec2 b) {
    return (b - a).Length();
}
inline float Distance(Vec3 a, Vec3 b) {
    return (b - a).Length();
}
// Degrees, so a speed-based rotation's amount is degrees per second.
inline float Distance(Quat a, Quat b) {
    return Angle(a, b);
}
inline float Distance(Color a, Color b) {
    float r = b.r - a.r, g = b.g - a.g, bl = b.b - a.b, al = b.a - a.a;
    return std::sqrt(r * r + g * g + bl * bl + al * al);
}

}  // namespace engine::tween_values
