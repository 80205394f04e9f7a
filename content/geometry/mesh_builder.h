#pragma once
// Collects the vertex streams and per-submesh triangles of a generated model, so that several
// solid parts (blocks, grids) can be joined into one mesh with one material slot per submesh.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/geometry/types.h"
#include "platform/math.h"
#include "platform/render/mesh.h"

namespace content::geometry {

// The six sides of a block, in the order of `BlockShape::faceSubmesh`.
enum class Side { Top, Bottom, Right, Left, Front, Back };  // +y, -y, +x, -x, +z, -z

// A closed block between `min` and `max`: each side is a grid on the given stops, rounded by
// `radius` where the stops allow it, every side drawn with its own submesh.
struct BlockShape {
    Vec3 min, max;
    float radius = 0;
    bool roundTop = true;  // false keeps the top edges sharp, for parts that sit under others
    int segments = 0;      // steps across each rounding
    float cellSize = 0;    // largest grid cell across x and z; 0 for one cell (y is never split)
    std::array<int, 6> faceSubmesh{0, 0, 0, 0, 0, 0};
    // Texture coordinates per world unit of the planar projection of each side.
    float uvPerUnit = 1;
};

class MeshBuilder {
  public:
    // Vertices [first, count) that AppendBlock just added, by side.
    struct Range {
        std::size_t first = 0, count = 0;
    };

    // Adds the block and returns the vertex range of each side.
    std::array<Range, 6> AppendBlock(const BlockShape& shape);

    std::vector<Vec3>& vertices() { return _vertices; }
    std::vector<Vec3>& normals() { return _normals; }
    const std::vector<Vec3>& vertices() const { return _vertices; }

    // A flat quad of corners in order around it, wound to face along `outward`.
    void AppendQuad(const std::array<Vec3, 4>& corners, Vec3 outward, int submesh,
                    float uvPerUnit = 1);

    // Moves the vertices of [from, size) by `offset`.
    void Translate(std::size_t from, Vec3 offset);
    // Moves every vertex of [from, size) to `move(position)`; positions that were equal stay
    // equal, so a closed part stays closed.
    void Deform(std::size_t from, const std::function<Vec3(Vec3)>& move);
    // Normals of [from, from + count) from the triangles around them (area-weighted).
    void RecalculateNormals(Range range);

    // The mesh, with as many submeshes as the highest submesh index used plus one.
    std::shared_ptr<engine::Mesh> Build(std::string name) const;

  private:
    std::vector<std::uint32_t>& Submesh(int index);
    void AppendSide(const BlockShape& shape, int side, const std::vector<float>& uStops,
                    const std::vector<float>& vStops);

    std::vector<Vec3> _vertices;
    std::vector<Vec3> _normals;
    std::vector<Vec2> _uv;
    std::vector<std::vector<std::uint32_t>> _submeshes;
};

}  // namespace content::geometry
