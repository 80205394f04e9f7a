#pragma once
// Holds the mesh a MeshRenderer on the same object draws.

#include <memory>

#include "platform/component.h"
#include "platform/render/mesh.h"

namespace engine {

class MeshFilter final : public Component {
  public:
    const std::shared_ptr<Mesh>& sharedMesh() const { return _sharedMesh; }
    void set_sharedMesh(std::shared_ptr<Mesh> mesh) { _sharedMesh = std::move(mesh); }
    // This filter's own copy of the shared mesh, made on the first call after the shared
    // mesh was set, so editing it leaves every other user of the shared mesh alone.
    std::shared_ptr<Mesh> mesh();
    void set_mesh(std::shared_ptr<Mesh> mesh);

  private:
    std::shared_ptr<Mesh> _sharedMesh;
    std::weak_ptr<Mesh> _ownCopy;
};

}  // namespace engine
