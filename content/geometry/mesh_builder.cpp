/*
 * Gathers vertices, normals, texture coordinates and triangle indices per submesh, and copies them
 * into an engine mesh at the end. A block starts as six flat grids whose points are then moved
 * onto its rounding; a quad is added as it is. Appending only adds to the end of the vertex lists,
 * so a caller can note the vertex count, append a part, and then move or deform just that part.
 * Deforming leaves the normals as they were, so they have to be recalculated afterwards if the
 * light is to follow the new shape.
 */
#include "content/geometry/mesh_builder.h"

#include <algorithm>
#include <cmath>

#include "platform/render/box_faces.h"

namespace content::geometry {

namespace {

using Face = engine::BoxFace;
constexpr const auto& kFaces = engine::kBoxFaces;

// Grid stops from -half to half: dense across a rounded end, at most `cell` apart between.
std::vector<float> Stops(float half, float radius, int segments, float cell, bool roundLow,
                         bool roundHigh) {
    // For half 1, radius 0.2, 2 segments, cell 0.5 and both ends round, the stops are -1, -0.9,
    // -0.8, -0.4, 0, 0.4, 0.8, 0.9 and 1: the middle 1.6 needs four cells of 0.4.
    bool rounded = radius > 0 && segments > 0;
    roundLow = roundLow && rounded;
    roundHigh = roundHigh && rounded;
    std::vector<float> stops{-half};
    auto add = [&stops](float stop) {
        // Drops a stop that falls on the last one, as the middle does when the two roundings meet,
        // so no cell has zero width.
        if (stop > stops.back() + 1e-6f) {
            stops.push_back(stop);
        }
    };
    if (roundLow) {
        for (int i = 1; i <= segments; ++i) {
            add(-half + radius * static_cast<float>(i) / static_cast<float>(segments));
        }
    }
    float a = roundLow ? -half + radius : -half, b = roundHigh ? half - radius : half;
    // The small subtraction keeps float error from adding a cell: 4.00001 cells stay 4, not 5. A
    // cell size of 0 leaves the middle in one piece.
    int cells = cell > 0 ? std::max(1, static_cast<int>(std::ceil((b - a) / cell - 1e-4f))) : 1;
    for (int i = 1; i <= cells; ++i) {
        add(a + (b - a) * static_cast<float>(i) / static_cast<float>(cells));
    }
    if (roundHigh) {
        for (int i = 1; i <= segments; ++i) {
            add(half - radius + radius * static_cast<float>(i) / static_cast<float>(segments));
        }
    }
    return stops;
}

float Along(Vec3 v, Vec3 axis) {
    return Dot(v, axis);
}

// Moves a point of a rounded rectangle's corner (outside `core` in x and z) from the square
// corner onto the quarter disc of `radius`: concentric rings of the square become rings of
// the disc, so neighbouring grid points stay neighbours. Sets the horizontal normal of points
// on the rim when `normal` is given.
void RoundCorner(Vec3& p, Vec3* normal, Vec3 core, float radius) {
    float a = std::fabs(p.x - core.x), b = std::fabs(p.z - core.z);
    // A point on the core has no direction to move in, and b / a below would be 0 / 0.
    if (a <= 0 && b <= 0) {
        return;
    }
    float sx = p.x < core.x ? -1.0f : 1.0f, sz = p.z < core.z ? -1.0f : 1.0f;
    float quarter = engine::kPi * 0.25f;
    // The larger offset names the square ring, and the place along that ring gives the angle. With
    // radius 1, the corner (1, 1) turns to 45 degrees and lands at (0.71, 0.71), while (1, 0)
    // stays where it is.
    float rho = std::max(a, b);
    float angle = a >= b ? quarter * (b / a) : 2 * quarter - quarter * (a / b);
    Vec3 dir{sx * std::cos(angle), 0, sz * std::sin(angle)};
    p = Vec3{core.x, p.y, core.z} + dir * std::min(rho, radius);
    if (normal) {
        *normal = dir;
    }
}

}  // namespace

// The ranges come back in the order of kFaces. Sides share no vertices, even along a common edge,
// so each can have its own normals there.
std::array<MeshBuilder::Range, 6> MeshBuilder::AppendBlock(const BlockShape& shape) {
    Vec3 half = (shape.max - shape.min) * 0.5f;
    // Held to half the shortest extent, or the inner box would turn inside out and the clamps
    // below would get reversed bounds. A block of 2 by 1 by 2 that asks for 0.8 gets 0.5.
    float radius = std::clamp(shape.radius, 0.0f, std::min({half.x, half.y, half.z}));
    BlockShape block = shape;
    block.radius = shape.segments > 0 ? radius : 0;
    std::vector<float> xs = Stops(half.x, block.radius, shape.segments, shape.cellSize, true, true);
    // The height gets no cells from cellSize, only those of the roundings, and the upper one only
    // with a round top.
    std::vector<float> ys = Stops(half.y, block.radius, shape.segments, 0, true, shape.roundTop);
    std::vector<float> zs = Stops(half.z, block.radius, shape.segments, shape.cellSize, true, true);
    auto stopsOf = [&](Vec3 axis) -> const std::vector<float>& {
        if (std::fabs(axis.x) > 0.5f) {
            return xs;
        }
        return std::fabs(axis.y) > 0.5f ? ys : zs;
    };
    std::array<Range, 6> ranges;
    std::size_t blockStart = _vertices.size();
    for (int side = 0; side < 6; ++side) {
        ranges[side].first = _vertices.size();
        AppendSide(block, side, stopsOf(kFaces[side].uAxis), stopsOf(kFaces[side].vAxis));
        ranges[side].count = _vertices.size() - ranges[side].first;
    }
    if (block.radius <= 0) {
        return ranges;
    }
    // Points within the radius of the surface move onto the rounding around the inner box.
    Vec3 innerLo = shape.min + Vec3::One() * block.radius;
    Vec3 innerHi = shape.max - Vec3::One() * block.radius;
    // The inner box then reaches the top face, so points above the bottom rounding have a core at
    // their own height and move only sideways.
    if (!shape.roundTop) {
        innerHi.y = shape.max.y;
    }
    // Side serves as an index here, so its order has to match kFaces.
    const Range& top = ranges[static_cast<int>(Side::Top)];
    for (std::size_t i = blockStart; i < _vertices.size(); ++i) {
        Vec3 p = _vertices[i];
        Vec3 core{std::clamp(p.x, innerLo.x, innerHi.x), std::clamp(p.y, innerLo.y, innerHi.y),
                  std::clamp(p.z, innerLo.z, innerHi.z)};
        if (!shape.roundTop && p.y >= innerLo.y) {
            // Above the bottom rounding a sharp-topped block is a rounded rectangle drawn up;
            // its corners take the square-to-disc map, which folds no cell of the flat top.
            bool onTop = i >= top.first && i < top.first + top.count;
            // Points of the top keep their upward normal, which leaves a sharp edge where the top
            // meets the walls.
            RoundCorner(_vertices[i], onTop ? nullptr : &_normals[i], core, block.radius);
            continue;
        }
        // The direction from the nearest point of the inner box gives both the new place and the
        // normal. With half 1 and radius 0.2, the corner (1, 1, 1) has its core at 0.8 on each
        // axis and moves to about 0.915. A point in the flat middle of a face lies straight out
        // from its core and stays put.
        Vec3 out = (p - core).Normalized();
        if (out == Vec3::Zero()) {
            continue;
        }
        _vertices[i] = core + out * block.radius;
        _normals[i] = out;
    }
    return ranges;
}

void MeshBuilder::AppendSide(const BlockShape& shape, int side, const std::vector<float>& uStops,
                             const std::vector<float>& vStops) {
    const Face& face = kFaces[side];
    Vec3 centre = (shape.min + shape.max) * 0.5f;
    Vec3 half = (shape.max - shape.min) * 0.5f;
    // The absolute value is needed because a normal along a negative axis gives a negative
    // product.
    Vec3 faceCentre = centre + face.normal * std::fabs(Along(half, face.normal));
    const auto base = static_cast<std::uint32_t>(_vertices.size());
    const auto columns = static_cast<std::uint32_t>(uStops.size());
    // Rows run along v with u innermost, so a vertex sits at base + row * columns + column, the
    // layout described to AppendGridTriangles.
    for (float v : vStops) {
        for (float u : uStops) {
            Vec3 p = faceCentre + face.uAxis * u + face.vAxis * v;
            _vertices.push_back(p);
            _normals.push_back(face.normal);
            // Taken from the position, so the texture keeps one scale on blocks of any size: at
            // 0.5 per unit, a side 2 units long spans 1. Rounding comes later and does not change
            // these.
            _uv.push_back(Vec2{Along(p, face.uAxis), Along(p, face.vAxis)} * shape.uvPerUnit);
        }
    }
    std::vector<std::uint32_t>& indices = Submesh(shape.faceSubmesh[side]);
    engine::AppendGridTriangles(indices, base, columns, static_cast<std::uint32_t>(vStops.size()));
}

// Grows the list on demand: asking for 2 first also makes empty submeshes 0 and 1, and a negative
// index counts as 0. Use the reference before the next call, which may resize the list and leave
// it dangling.
std::vector<std::uint32_t>& MeshBuilder::Submesh(int index) {
    auto submesh = static_cast<std::size_t>(std::max(index, 0));
    if (_submeshes.size() <= submesh) {
        _submeshes.resize(submesh + 1);
    }
    return _submeshes[submesh];
}

// The corners must follow each other round the quad, in either direction, because it is split
// along the line from the first to the third.
void MeshBuilder::AppendQuad(const std::array<Vec3, 4>& corners, Vec3 outward, int submesh,
                             float uvPerUnit) {
    Vec3 normal = outward.Normalized();
    // Planar texture coordinates in the quad's own plane.
    Vec3 uAxis = (corners[1] - corners[0]).Normalized();
    Vec3 vAxis = Cross(normal, uAxis);
    const auto base = static_cast<std::uint32_t>(_vertices.size());
    for (Vec3 p : corners) {
        _vertices.push_back(p);
        _normals.push_back(normal);
        _uv.push_back(Vec2{Dot(p, uAxis), Dot(p, vAxis)} * uvPerUnit);
    }
    // Matches the winding to the outward side. Corners (0, 0, 0), (1, 0, 0), (1, 1, 0) have a
    // cross product along +z, so an outward of +z keeps their order and -z swaps the last two of
    // each triangle.
    bool facing = Dot(Cross(corners[1] - corners[0], corners[2] - corners[0]), normal) > 0;
    std::vector<std::uint32_t>& indices = Submesh(submesh);
    if (facing) {
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    } else {
        indices.insert(indices.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
    }
}

// Moves everything from this index to the end, so call it before appending a part that should stay
// in place.
void MeshBuilder::Translate(std::size_t from, Vec3 offset) {
    for (std::size_t i = from; i < _vertices.size(); ++i) {
        _vertices[i] += offset;
    }
}

// Vertices of different sides that share a place stay together as long as the result depends on
// the point alone; otherwise seams open along the edges.
void MeshBuilder::Deform(std::size_t from, const std::function<Vec3(Vec3)>& move) {
    for (std::size_t i = from; i < _vertices.size(); ++i) {
        _vertices[i] = move(_vertices[i]);
    }
}

// Smooths within the range only, so the edge towards a neighbouring side stays sharp. The range
// has to cover whole sides, since all three corners of a triangle index into sums once its first
// is inside.
void MeshBuilder::RecalculateNormals(Range range) {
    std::size_t end = range.first + range.count;
    std::vector<Vec3> sums(range.count, Vec3::Zero());
    for (const auto& indices : _submeshes) {
        for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
            std::uint32_t a = indices[t], b = indices[t + 1], c = indices[t + 2];
            if (a < range.first || a >= end) {
                continue;  // a side's triangles never mix with another side's vertices
            }
            // Left at full length, which is twice the triangle's area, so larger triangles weigh
            // more in the sum.
            Vec3 n = Cross(_vertices[b] - _vertices[a], _vertices[c] - _vertices[a]);
            for (std::uint32_t k : {a, b, c}) {
                sums[k - range.first] += n;
            }
        }
    }
    for (std::size_t i = 0; i < range.count; ++i) {
        Vec3 n = sums[i].Normalized();
        // A vertex with no triangles, or only collapsed ones, keeps the normal it had.
        if (!(n == Vec3::Zero())) {
            _normals[range.first + i] = n;
        }
    }
}

// Copies the lists and leaves the builder as it was, so it can be added to and built again.
std::shared_ptr<engine::Mesh> MeshBuilder::Build(std::string name) const {
    auto mesh = std::make_shared<engine::Mesh>(std::move(name));
    mesh->set_vertices(_vertices);
    mesh->set_normals(_normals);
    mesh->set_uv(_uv);
    // Even an empty builder gives a mesh with one submesh.
    mesh->set_subMeshCount(static_cast<int>(std::max<std::size_t>(_submeshes.size(), 1)));
    for (std::size_t i = 0; i < _submeshes.size(); ++i) {
        mesh->SetTriangles(_submeshes[i], static_cast<int>(i));
    }
    mesh->RecalculateBounds();
    return mesh;
}

}  // namespace content::geometry
