#pragma once
// A 4x4 matrix for placing meshes, cameras and bones: column vectors, stored column by
// column as the GL backends upload it. Header-only.

#include <array>

#include "platform/math.h"

namespace engine {

struct Mat4 {
    // m[column][row]
    std::array<std::array<float, 4>, 4> m{};

    static Mat4 Identity() {
        Mat4 r;
        for (int i = 0; i < 4; ++i) {
            r.m[i][i] = 1;
        }
        return r;
    }
    float& at(int row, int column) { return m[column][row]; }
    float at(int row, int column) const { return m[column][row]; }

    Mat4 operator*(const Mat4& o) const {
        Mat4 r;
        for (int c = 0; c < 4; ++c) {
            for (int row = 0; row < 4; ++row) {
                float sum = 0;
                for (int k = 0; k < 4; ++k) {
                    sum += at(row, k) * o.at(k, c);
                }
                r.at(row, c) = sum;
            }
        }
        return r;
    }
    bool operator==(const Mat4&) const = default;

    // Full projective transform of a point (divides by w).
    Vec3 MultiplyPoint(Vec3 p) const {
        float x = at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3);
        float y = at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3);
        float z = at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3);
        float w = at(3, 0) * p.x + at(3, 1) * p.y + at(3, 2) * p.z + at(3, 3);
        return w != 0 ? Vec3{x / w, y / w, z / w} : Vec3{x, y, z};
    }
    // Affine transform of a point (ignores the bottom row).
    Vec3 MultiplyPoint3x4(Vec3 p) const {
        return {at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3),
                at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3),
                at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3)};
    }
    Vec3 MultiplyVector(Vec3 v) const {
        return {at(0, 0) * v.x + at(0, 1) * v.y + at(0, 2) * v.z,
                at(1, 0) * v.x + at(1, 1) * v.y + at(1, 2) * v.z,
                at(2, 0) * v.x + at(2, 1) * v.y + at(2, 2) * v.z};
    }

    // Translation, then rotation, then scale applied to a point: T * R * S.
    static Mat4 TRS(Vec3 t, Quat q, Vec3 s);
    // The inverse of a general invertible matrix; the zero matrix when singular.
    Mat4 Inverse() const;
    Mat4 Transposed() const;
    // Left-handed view space (+z ahead) to GL clip space (depth -1 at near, +1 at far).
    static Mat4 Perspective(float verticalFovDegrees, float aspect, float near, float far);
    static Mat4 Orthographic(float halfHeight, float aspect, float near, float far);
};

}  // namespace engine
