/*
 * Projects the eight corners of a mesh's local box through the object's matrix and the camera, and
 * keeps the smallest and largest screen x and y. A skinned renderer is baked first so that the box
 * fits its current pose.
 */
#include "platform/render/screen_box.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "platform/render/mesh.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/render/transform_matrix.h"

namespace engine {

std::optional<Rect> ScreenBox(const Camera& camera, const Renderer& renderer) {
    std::shared_ptr<Mesh> mesh = renderer.DrawnMesh();
    if (!mesh) {
        return std::nullopt;
    }
    Bounds box = mesh->bounds();
    // A skinned mesh is drawn as its bones pose it, far from where it was bound.
    if (auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(&renderer)) {
        // BakeMesh answers in the renderer's local space, so the posed box can go through the same
        // matrix as an unposed one. Each call bakes the whole mesh again.
        Mesh posed;
        skinned->BakeMesh(posed);
        posed.RecalculateBounds();
        box = posed.bounds();
    }
    Mat4 toWorld = LocalToWorldMatrix(*renderer.transform());
    Vec3 lo = box.min(), hi = box.max();
    float inf = std::numeric_limits<float>::infinity();
    float minX = inf, minY = inf, maxX = -inf, maxY = -inf;
    for (int corner = 0; corner < 8; ++corner) {
        Vec3 p{corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y, corner & 4 ? hi.z : lo.z};
        Vec3 s = camera.WorldToScreenPoint(toWorld.MultiplyPoint3x4(p));
        // One corner at or behind the camera's plane rejects the whole box, since its projected x
        // and y would not bound what is visible.
        if (s.z <= 0) {
            return std::nullopt;
        }
        minX = std::min(minX, s.x), maxX = std::max(maxX, s.x);
        minY = std::min(minY, s.y), maxY = std::max(maxY, s.y);
    }
    return Rect{minX, minY, maxX - minX, maxY - minY};
}

}  // namespace engine
