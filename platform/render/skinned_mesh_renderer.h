#pragma once
// A renderer whose mesh bends with bone transforms: each vertex follows up to four bones by
// its weights, relative to the pose the mesh was bound in (its bind poses).

#include <memory>
#include <vector>

#include "platform/object.h"
#include "platform/render/renderer.h"
#include "platform/transform.h"

namespace engine {

class SkinnedMeshRenderer final : public Renderer {
  public:
    const std::shared_ptr<Mesh>& sharedMesh() const { return _sharedMesh; }
    void set_sharedMesh(std::shared_ptr<Mesh> mesh) { _sharedMesh = std::move(mesh); }
    // Bone i moves the vertices whose weights name index i; bind pose i belongs to it.
    std::vector<Ref<Transform>> bones;
    Ref<Transform> rootBone;

    std::shared_ptr<Mesh> DrawnMesh() const override { return _sharedMesh; }
    // The mesh as the bones pose it now, in this renderer's local space. Vertices of bones
    // that are gone, or meshes without weights, keep their bound position.
    void BakeMesh(Mesh& out) const;
    Bounds bounds() const override;

  private:
    std::shared_ptr<Mesh> _sharedMesh;
};

}  // namespace engine
