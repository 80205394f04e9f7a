/*
 * Poses a mesh on the CPU from its bones' current transforms. SkinMatrices builds one matrix per
 * usable bone, BakeMesh blends each vertex and normal by its weights, and bounds() bakes again to
 * enclose the posed vertices in world space. Nothing is cached, so every call pays for the full
 * mesh.
 */
#include "platform/render/skinned_mesh_renderer.h"

#include <optional>

#include "platform/render/transform_matrix.h"

namespace engine {

namespace {
// Bone-to-renderer matrices: where each bone carries its bound vertices now.
std::vector<std::optional<Mat4>> SkinMatrices(const SkinnedMeshRenderer& renderer,
                                              const Mesh& mesh) {
    Mat4 worldToRenderer = WorldToLocalMatrix(*renderer.transform());
    std::vector<std::optional<Mat4>> out(renderer.bones.size());
    for (std::size_t i = 0; i < renderer.bones.size() && i < mesh.bindposes().size(); ++i) {
        if (Transform* bone = renderer.bones[i].get()) {
            // Read from right to left: the bind pose takes a vertex into the bone's space, the
            // bone carries it to the world, and the last matrix brings it into the renderer's
            // space. A bone that is gone or has no bind pose keeps an empty entry.
            out[i] = worldToRenderer * LocalToWorldMatrix(*bone) * mesh.bindposes()[i];
        }
    }
    return out;
}
}  // namespace

void SkinnedMeshRenderer::BakeMesh(Mesh& out) const {
    if (!_sharedMesh) {
        out.Clear();
        return;
    }
    // Copying the whole mesh first carries over everything skinning does not touch, and is already
    // the answer for a mesh without weights.
    out = *_sharedMesh;
    const Mesh& mesh = *_sharedMesh;
    if (mesh.boneWeights().empty()) {
        return;
    }
    auto skin = SkinMatrices(*this, mesh);
    std::vector<Vec3> positions = mesh.vertices();
    std::vector<Vec3> normals = mesh.normals();
    for (std::size_t v = 0; v < positions.size(); ++v) {
        const BoneWeight& weights = mesh.boneWeights()[v];
        Vec3 p = Vec3::Zero(), n = Vec3::Zero();
        float used = 0;
        for (int k = 0; k < 4; ++k) {
            int bone = weights.boneIndex[static_cast<std::size_t>(k)];
            float w = weights.weight[static_cast<std::size_t>(k)];
            if (w <= 0 || bone < 0 || static_cast<std::size_t>(bone) >= skin.size() ||
                !skin[static_cast<std::size_t>(bone)]) {
                continue;
            }
            const Mat4& m = *skin[static_cast<std::size_t>(bone)];
            p += m.MultiplyPoint3x4(mesh.vertices()[v]) * w;
            if (!normals.empty()) {
                n += m.MultiplyVector(mesh.normals()[v]) * w;
            }
            used += w;
        }
        // With no usable bone there is nothing to divide by, so the vertex and normal copied from
        // the bound mesh stay. Otherwise, if weights 0.5 and 0.3 remain after a 0.2 bone is lost,
        // the sum is divided by 0.8.
        if (used <= 0) {
            continue;
        }
        // Weights of missing bones fall to the bones that remain.
        positions[v] = p / used;
        if (!normals.empty()) {
            normals[v] = n.Normalized();
        }
    }
    out.set_vertices(std::move(positions));
    out.set_normals(std::move(normals));
}

Bounds SkinnedMeshRenderer::bounds() const {
    if (!_sharedMesh || _sharedMesh->boneWeights().empty()) {
        return Renderer::bounds();
    }
    Mesh baked;
    BakeMesh(baked);
    Mat4 toWorld = LocalToWorldMatrix(*transform());
    // Starting from a real vertex keeps the world origin out of the box unless the mesh reaches
    // it.
    Bounds world(toWorld.MultiplyPoint3x4(baked.vertices().front()), Vec3::Zero());
    for (Vec3 v : baked.vertices()) {
        world.Encapsulate(toWorld.MultiplyPoint3x4(v));
    }
    return world;
}

}  // namespace engine
