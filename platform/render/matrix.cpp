/*
 * Builds placement and projection matrices and inverts or transposes them. A fresh Mat4 is all
 * zeros, so the builders write only the entries that matter.
 */
#include "platform/render/matrix.h"

#include <cmath>

namespace engine {

// Each of the first three columns is where a scaled unit axis ends up after rotation; the last is
// the translation. With s = (2, 1, 1), no rotation and t = (5, 0, 0), the point (1, 0, 0) goes to
// (7, 0, 0).
Mat4 Mat4::TRS(Vec3 t, Quat q, Vec3 s) {
    Vec3 x = q * Vec3{s.x, 0, 0};
    Vec3 y = q * Vec3{0, s.y, 0};
    Vec3 z = q * Vec3{0, 0, s.z};
    Mat4 r;
    r.m[0] = {x.x, x.y, x.z, 0};
    r.m[1] = {y.x, y.y, y.z, 0};
    r.m[2] = {z.x, z.y, z.z, 0};
    r.m[3] = {t.x, t.y, t.z, 1};
    return r;
}

Mat4 Mat4::Transposed() const {
    Mat4 r;
    for (int row = 0; row < 4; ++row) {
        for (int c = 0; c < 4; ++c) {
            r.at(c, row) = at(row, c);
        }
    }
    return r;
}

Mat4 Mat4::Inverse() const {
    // Gauss-Jordan with partial pivoting: small, and exact enough for scene matrices.
    Mat4 a = *this;
    Mat4 inv = Identity();
    // Each pass turns one column of a into the identity's column and applies the same row
    // operations to inv, which is the inverse once a has become the identity.
    for (int col = 0; col < 4; ++col) {
        int pivot = col;
        // Taking the largest remaining entry as pivot avoids dividing by zero or by a needlessly
        // small number.
        for (int row = col + 1; row < 4; ++row) {
            if (std::fabs(a.at(row, col)) > std::fabs(a.at(pivot, col))) {
                pivot = row;
            }
        }
        if (std::fabs(a.at(pivot, col)) < 1e-12f) {
            return Mat4{};
        }
        if (pivot != col) {
            for (int c = 0; c < 4; ++c) {
                std::swap(a.at(pivot, c), a.at(col, c));
                std::swap(inv.at(pivot, c), inv.at(col, c));
            }
        }
        float scale = 1.0f / a.at(col, col);
        for (int c = 0; c < 4; ++c) {
            a.at(col, c) *= scale;
            inv.at(col, c) *= scale;
        }
        for (int row = 0; row < 4; ++row) {
            if (row == col) {
                continue;
            }
            // Saved before the loop, which overwrites this very entry.
            float factor = a.at(row, col);
            for (int c = 0; c < 4; ++c) {
                a.at(row, c) -= factor * a.at(col, c);
                inv.at(row, c) -= factor * inv.at(col, c);
            }
        }
    }
    return inv;
}

// Row 3 copies view z into w, so the later divide by w shrinks distant things. With near 1 and far
// 3 the depth terms are 2 and -3: z = 1 gives -1 / 1 = -1 and z = 3 gives 3 / 3 = 1.
Mat4 Mat4::Perspective(float verticalFovDegrees, float aspect, float near, float far) {
    float f = 1.0f / std::tan(verticalFovDegrees * kDegToRad * 0.5f);
    Mat4 r;
    r.at(0, 0) = f / aspect;
    r.at(1, 1) = f;
    r.at(2, 2) = (far + near) / (far - near);
    r.at(2, 3) = -2.0f * far * near / (far - near);
    r.at(3, 2) = 1;
    return r;
}

// w stays 1, so depth is linear: near 1 and far 3 give z - 2, which is -1 at near and 1 at far.
Mat4 Mat4::Orthographic(float halfHeight, float aspect, float near, float far) {
    Mat4 r;
    r.at(0, 0) = 1.0f / (halfHeight * aspect);
    r.at(1, 1) = 1.0f / halfHeight;
    r.at(2, 2) = 2.0f / (far - near);
    r.at(2, 3) = -(far + near) / (far - near);
    r.at(3, 3) = 1;
    return r;
}

}  // namespace engine
