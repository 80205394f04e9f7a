#pragma once
// What draws an object: a list of materials, material i drawing submesh i of the mesh,
// shared as assigned or copied for this renderer alone.

#include <memory>
#include <vector>

#include "platform/component.h"
#include "platform/render/bounds.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace engine {

// `sharedMaterials` are the assets as assigned, possibly used by many renderers;
// `materials()` turns each slot into this renderer's own copy the first time it is read
// (later reads return the same copies), so changing them never leaks into other renderers.
class Renderer : public Component {
  public:
    using MaterialList = std::vector<std::shared_ptr<Material>>;

    const MaterialList& sharedMaterials() const { return _materials; }
    void set_sharedMaterials(MaterialList materials);
    // The first slot; setting it on an empty list makes one slot.
    std::shared_ptr<Material> sharedMaterial() const;
    void set_sharedMaterial(std::shared_ptr<Material> material);
    // One slot, the list grown to reach it; a list already long enough is not rebuilt, so
    // swapping the materials of pooled objects allocates nothing.
    void set_sharedMaterial(std::size_t slot, std::shared_ptr<Material> material);

    // Every slot as this renderer's own copy (copies are made once per assigned material).
    const MaterialList& materials();
    // Takes the list as this renderer's own: later reads of materials() copy nothing.
    void set_materials(MaterialList materials);
    // The first slot as this renderer's own copy; the other slots are left shared.
    std::shared_ptr<Material> material();
    void set_material(std::shared_ptr<Material> material);

    // Among renderers at the same depth, higher draws later.
    int sortingOrder = 0;
    // The mesh drawn, if any.
    virtual std::shared_ptr<Mesh> DrawnMesh() const = 0;
    // The drawn mesh's box in world space (empty at the object's position without a mesh).
    virtual Bounds bounds() const;

  private:
    std::shared_ptr<Material> OwnCopy(std::size_t slot);

    MaterialList _materials;
    // Slot i holds this renderer's copy exactly when _copies[i] points at it.
    std::vector<std::weak_ptr<Material>> _copies;
};

// Draws the mesh of the MeshFilter on the same object.
class MeshRenderer final : public Renderer {
  public:
    std::shared_ptr<Mesh> DrawnMesh() const override;
};

}  // namespace engine
