/*
 * Builds world matrices by recursing up the parents, each parent's matrix multiplied on the left;
 * nothing is cached, so cost grows with depth.
 */
#include "platform/render/transform_matrix.h"

namespace engine {

Mat4 LocalToWorldMatrix(const Transform& transform) {
    Mat4 local =
        Mat4::TRS(transform.localPosition(), transform.localRotation(), transform.localScale());
    const Transform* parent = transform.parent();
    return parent ? LocalToWorldMatrix(*parent) * local : local;
}

Mat4 WorldToLocalMatrix(const Transform& transform) {
    return LocalToWorldMatrix(transform).Inverse();
}

}  // namespace engine
