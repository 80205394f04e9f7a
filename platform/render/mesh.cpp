/*
 * Keeps a mesh's streams consistent: normals, uvs and bone weights are either empty or one per
 * vertex, and each submesh holds whole triangles with indices inside the vertices. The setters
 * check against the current vertices, so positions must be set before the data that refers to
 * them. Setting positions also refreshes the bounds, while normals change only when set or
 * recalculated. The revision rises at the start of a setter, so even a rejected call raises it.
 */
#include "platform/render/mesh.h"

#include "platform/log.h"

namespace engine {

namespace {
// GetTriangles returns a reference, so its empty result needs an object that outlives the call.
const std::vector<std::uint32_t> kNoTriangles;

template <class T>
void DropIfMismatched(std::vector<T>& stream, std::size_t count) {
    if (stream.size() != count) {
        stream.clear();
    }
}
}  // namespace

void Mesh::set_vertices(std::vector<Vec3> vertices) {
    ++_revision;
    _vertices = std::move(vertices);
    // Streams of the same length are kept as they are, so after moving vertices the old normals
    // remain until RecalculateNormals is called.
    DropIfMismatched(_normals, _vertices.size());
    DropIfMismatched(_uv, _vertices.size());
    DropIfMismatched(_boneWeights, _vertices.size());
    for (auto& submesh : _submeshes) {
        if (!ValidIndices(submesh)) {
            // Only the list is emptied; the submesh keeps its place, so later ones still match
            // their materials. Going from 4 vertices to 3 clears a submesh that uses index 3 and
            // leaves one that uses 0, 1, 2.
            submesh.clear();
        }
    }
    RecalculateBounds();
}

void Mesh::set_normals(std::vector<Vec3> normals) {
    ++_revision;
    // An empty list is accepted and removes the stream; set_uv and set_boneWeights work the same
    // way.
    if (!normals.empty() && normals.size() != _vertices.size()) {
        log::Error("MESH: [" + _name + "] normals do not match the vertex count");
        return;
    }
    _normals = std::move(normals);
}

void Mesh::set_uv(std::vector<Vec2> uv) {
    ++_revision;
    if (!uv.empty() && uv.size() != _vertices.size()) {
        log::Error("MESH: [" + _name + "] uvs do not match the vertex count");
        return;
    }
    _uv = std::move(uv);
}

void Mesh::set_boneWeights(std::vector<BoneWeight> weights) {
    ++_revision;
    if (!weights.empty() && weights.size() != _vertices.size()) {
        log::Error("MESH: [" + _name + "] bone weights do not match the vertex count");
        return;
    }
    _boneWeights = std::move(weights);
}

void Mesh::set_subMeshCount(int count) {
    ++_revision;
    _submeshes.resize(static_cast<std::size_t>(std::max(count, 0)));
}

// An empty list is valid, which lets SetTriangles empty a submesh.
bool Mesh::ValidIndices(const std::vector<std::uint32_t>& indices) const {
    if (indices.size() % 3 != 0) {
        return false;
    }
    for (std::uint32_t index : indices) {
        if (index >= _vertices.size()) {
            return false;
        }
    }
    return true;
}

bool Mesh::SetTriangles(std::vector<std::uint32_t> indices, int submesh) {
    ++_revision;
    if (submesh < 0) {
        log::Error("MESH: [" + _name + "] negative submesh index");
        return false;
    }
    if (!ValidIndices(indices)) {
        log::Error("MESH: [" + _name + "] triangle list is not whole triangles of its vertices");
        return false;
    }
    // Submeshes in between are created empty: setting submesh 2 on a mesh that has none makes
    // three. This comes after the checks, so a rejected list never changes the count.
    if (submesh >= subMeshCount()) {
        set_subMeshCount(submesh + 1);
    }
    _submeshes[static_cast<std::size_t>(submesh)] = std::move(indices);
    return true;
}

const std::vector<std::uint32_t>& Mesh::GetTriangles(int submesh) const {
    if (submesh < 0 || submesh >= subMeshCount()) {
        return kNoTriangles;
    }
    return _submeshes[static_cast<std::size_t>(submesh)];
}

// All submeshes index the same vertices, so their lists are joined without shifting any index.
std::vector<std::uint32_t> Mesh::triangles() const {
    std::vector<std::uint32_t> all;
    for (const auto& submesh : _submeshes) {
        all.insert(all.end(), submesh.begin(), submesh.end());
    }
    return all;
}

int Mesh::triangleCount() const {
    std::size_t count = 0;
    for (const auto& submesh : _submeshes) {
        count += submesh.size() / 3;
    }
    return static_cast<int>(count);
}

void Mesh::RecalculateBounds() {
    if (_vertices.empty()) {
        _bounds = Bounds();
        return;
    }
    // Starts as a zero-size box on the first vertex, so only the vertices shape the result: x
    // values of 4 and 6 give centre 5 and extent 1.
    Bounds b(_vertices.front(), Vec3::Zero());
    for (Vec3 v : _vertices) {
        b.Encapsulate(v);
    }
    _bounds = b;
}

// Indices are used without a range check, relying on SetTriangles and set_vertices to keep them
// valid.
void Mesh::RecalculateNormals() {
    ++_revision;
    std::vector<Vec3> normals(_vertices.size(), Vec3::Zero());
    for (const auto& submesh : _submeshes) {
        for (std::size_t i = 0; i + 2 < submesh.size(); i += 3) {
            Vec3 a = _vertices[submesh[i]], b = _vertices[submesh[i + 1]],
                 c = _vertices[submesh[i + 2]];
            // Clockwise triangles face the viewer in a left-handed space.
            Vec3 n = Cross(b - a, c - a);
            // The cross product's length is twice the triangle's area, so adding it unnormalised
            // gives larger triangles more weight.
            normals[submesh[i]] += n;
            normals[submesh[i + 1]] += n;
            normals[submesh[i + 2]] += n;
        }
    }
    for (Vec3& n : normals) {
        n = n.Normalized();
    }
    _normals = std::move(normals);
}

void Mesh::Clear() {
    // The revision goes on counting rather than restarting, so a renderer that remembers the old
    // value sees the change. The name is kept.
    ++_revision;
    _vertices.clear();
    _normals.clear();
    _uv.clear();
    _boneWeights.clear();
    _bindposes.clear();
    _submeshes.clear();
    _bounds = Bounds();
}

}  // namespace engine
