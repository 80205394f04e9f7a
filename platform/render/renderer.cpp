/*
 * Keeps a renderer's material slots and works out its world bounds. The slot list and a parallel
 * list of weak pointers change together: the shared setters clear a slot's weak pointer, the
 * own-material setters aim it at the material, and OwnCopy compares the two to decide whether a
 * read must copy first. Bounds are built from whatever mesh DrawnMesh supplies.
 */
#include "platform/render/renderer.h"

#include "platform/game_object.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/transform_matrix.h"

namespace engine {

void Renderer::set_sharedMaterials(MaterialList materials) {
    _materials = std::move(materials);
    _copies.assign(_materials.size(), {});
}

std::shared_ptr<Material> Renderer::sharedMaterial() const {
    return _materials.empty() ? nullptr : _materials.front();
}

void Renderer::set_sharedMaterial(std::shared_ptr<Material> material) {
    if (_materials.empty()) {
        _materials.resize(1);
        _copies.resize(1);
    }
    _materials.front() = std::move(material);
    _copies.front().reset();
}

void Renderer::set_sharedMaterial(std::size_t slot, std::shared_ptr<Material> material) {
    if (_materials.size() <= slot) {
        _materials.resize(slot + 1);
        _copies.resize(slot + 1);
    }
    _materials[slot] = std::move(material);
    _copies[slot].reset();
}

// The slot must exist. Its material is copied unless the weak pointer already names it: with A
// assigned as shared, the first read puts copy B in both lists, and the second read returns B. A
// null slot stays null.
std::shared_ptr<Material> Renderer::OwnCopy(std::size_t slot) {
    std::shared_ptr<Material>& current = _materials[slot];
    if (current && _copies[slot].lock() != current) {
        current = Material::CopyOf(*current);
        _copies[slot] = current;
    }
    return current;
}

const Renderer::MaterialList& Renderer::materials() {
    for (std::size_t i = 0; i < _materials.size(); ++i) {
        OwnCopy(i);
    }
    return _materials;
}

void Renderer::set_materials(MaterialList materials) {
    _materials = std::move(materials);
    _copies.assign(_materials.begin(), _materials.end());
}

std::shared_ptr<Material> Renderer::material() {
    return _materials.empty() ? nullptr : OwnCopy(0);
}

void Renderer::set_material(std::shared_ptr<Material> material) {
    set_sharedMaterial(std::move(material));
    // Must follow the shared setter, which creates slot 0 on an empty list and clears its mark;
    // marking it again lets material() return this very object.
    _copies.front() = _materials.front();
}

Bounds Renderer::bounds() const {
    std::shared_ptr<Mesh> mesh = DrawnMesh();
    if (!mesh) {
        return Bounds(transform()->position(), Vec3::Zero());
    }
    Mat4 toWorld = LocalToWorldMatrix(*transform());
    Vec3 lo = mesh->bounds().min(), hi = mesh->bounds().max();
    Bounds world(toWorld.MultiplyPoint3x4(lo), Vec3::Zero());
    for (int corner = 1; corner < 8; ++corner) {
        // The bits of corner pick the sides: 5 is binary 101, giving high x, low y and high z.
        // Corner 0 has already seeded the box.
        Vec3 p{corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y, corner & 4 ? hi.z : lo.z};
        world.Encapsulate(toWorld.MultiplyPoint3x4(p));
    }
    return world;
}

std::shared_ptr<Mesh> MeshRenderer::DrawnMesh() const {
    MeshFilter* filter = gameObject()->GetComponent<MeshFilter>();
    return filter ? filter->sharedMesh() : nullptr;
}

}  // namespace engine
