/*
 * Gives a filter its own editable mesh on demand, replacing the shared one with a copy that
 * _ownCopy remembers.
 */
#include "platform/render/mesh_filter.h"

namespace engine {

std::shared_ptr<Mesh> MeshFilter::mesh() {
    // A mesh given through set_mesh already counts as the filter's own and is not copied; one set
    // through set_sharedMesh differs from _ownCopy and is.
    if (!_sharedMesh || _ownCopy.lock() == _sharedMesh) {
        return _sharedMesh;
    }
    auto copy = std::make_shared<Mesh>(*_sharedMesh);
    copy->set_name(_sharedMesh->name() + " Instance");
    _sharedMesh = copy;
    _ownCopy = copy;
    return copy;
}

void MeshFilter::set_mesh(std::shared_ptr<Mesh> mesh) {
    _sharedMesh = std::move(mesh);
    _ownCopy = _sharedMesh;
}

}  // namespace engine
