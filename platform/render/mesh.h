#pragma once
// Geometry a renderer draws: vertex streams and one triangle list per submesh; skinned
// meshes add bone weights and bind poses. A shared asset held by std::shared_ptr.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/render/bounds.h"
#include "platform/render/matrix.h"

namespace engine {

// Up to four bones move a vertex; weights sum to 1.
struct BoneWeight {
    std::array<int, 4> boneIndex{};
    std::array<float, 4> weight{};
};

// Submesh i is drawn with the renderer's material i.
class Mesh {
  public:
    Mesh() = default;
    explicit Mesh(std::string name) : _name(std::move(name)) {}

    const std::string& name() const { return _name; }
    void set_name(std::string name) { _name = std::move(name); }

    int vertexCount() const { return static_cast<int>(_vertices.size()); }
    const std::vector<Vec3>& vertices() const { return _vertices; }
    // Replaces the positions. Streams of another length (normals, uvs, weights) are dropped,
    // and triangles that no longer fit are cleared, as they would no longer match.
    void set_vertices(std::vector<Vec3> vertices);
    const std::vector<Vec3>& normals() const { return _normals; }
    void set_normals(std::vector<Vec3> normals);
    const std::vector<Vec2>& uv() const { return _uv; }
    void set_uv(std::vector<Vec2> uv);
    const std::vector<BoneWeight>& boneWeights() const { return _boneWeights; }
    void set_boneWeights(std::vector<BoneWeight> weights);
    // One inverse bind matrix per bone: world-to-bone at the pose the mesh was made in.
    const std::vector<Mat4>& bindposes() const { return _bindposes; }
    void set_bindposes(std::vector<Mat4> bindposes) {
        _bindposes = std::move(bindposes);
        ++_revision;
    }

    int subMeshCount() const { return static_cast<int>(_submeshes.size()); }
    // Sets the submesh count; new submeshes are empty, dropped ones lose their triangles.
    void set_subMeshCount(int count);
    // Three indices per triangle. Rejected with an error (and false) when the count is not a
    // multiple of three or an index is outside the vertices.
    bool SetTriangles(std::vector<std::uint32_t> indices, int submesh = 0);
    const std::vector<std::uint32_t>& GetTriangles(int submesh) const;
    // Every submesh's triangles, in submesh order.
    std::vector<std::uint32_t> triangles() const;
    int triangleCount() const;

    const Bounds& bounds() const { return _bounds; }
    void RecalculateBounds();
    // Smooth normals: each vertex takes the area-weighted sum of its triangles' normals.
    void RecalculateNormals();
    void Clear();
    // Counts changes of the geometry, so a renderer uploads it again only after one.
    std::uint64_t revision() const { return _revision; }

  private:
    bool ValidIndices(const std::vector<std::uint32_t>& indices) const;

    std::string _name;
    std::vector<Vec3> _vertices;
    std::vector<Vec3> _normals;
    std::vector<Vec2> _uv;
    std::vector<BoneWeight> _boneWeights;
    std::vector<Mat4> _bindposes;
    std::vector<std::vector<std::uint32_t>> _submeshes;
    Bounds _bounds;
    std::uint64_t _revision = 0;
};

}  // namespace engine
