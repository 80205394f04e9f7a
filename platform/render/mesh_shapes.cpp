/*
 * Builds box, rounded box and plane meshes out of flat grids of points. Each face gets its own
 * grid, appended to arrays shared by the whole mesh, so faces share no vertices and can differ in
 * normal and uv along an edge. Rounding comes last, over all faces at once, and moves points and
 * normals while the uvs keep their flat layout. A plain box is the rounded one with radius 0.
 */
#include "platform/render/mesh_shapes.h"

#include <algorithm>
#include <vector>

#include "platform/render/box_faces.h"

namespace engine {

namespace {

using Face = engine::BoxFace;
constexpr const auto& kFaces = engine::kBoxFaces;

// For a unit axis along x, y or z this picks that component of `v`; the absolute value makes the
// axis's sign irrelevant.
float Component(Vec3 v, Vec3 axis) {
    return std::fabs(Dot(v, axis));
}

// Grid stops along one side of half-length `half`: dense across the roundings at both ends.
std::vector<float> Stops(float half, float radius, int segments) {
    std::vector<float> stops;
    if (radius <= 0 || segments <= 0) {
        return {-half, half};
    }
    for (int i = 0; i <= segments; ++i) {
        stops.push_back(-half + radius * static_cast<float>(i) / static_cast<float>(segments));
    }
    for (int i = 0; i <= segments; ++i) {
        float stop = half - radius + radius * static_cast<float>(i) / static_cast<float>(segments);
        // Half 1, radius 0.25 and 2 segments give -1, -0.875, -0.75, 0.75, 0.875 and 1. When the
        // radius equals the half-length both runs meet at 0, and this test drops the repeat, which
        // would make a strip of zero-width cells.
        if (stop > stops.back() + 1e-6f) {
            stops.push_back(stop);
        }
    }
    return stops;
}

void AppendGrid(std::vector<Vec3>& vertices, std::vector<Vec3>& normals, std::vector<Vec2>& uvs,
                std::vector<std::uint32_t>& indices, const std::vector<float>& uStops,
                const std::vector<float>& vStops, float uHalf, float vHalf, Vec3 centre,
                const Face& face) {
    // Read before the loop adds points, as this grid's triangles count from here.
    const auto base = static_cast<std::uint32_t>(vertices.size());
    const auto columns = static_cast<std::uint32_t>(uStops.size());
    for (float v : vStops) {
        for (float u : uStops) {
            vertices.push_back(centre + face.uAxis * u + face.vAxis * v);
            normals.push_back(face.normal);
            uvs.push_back({(u + uHalf) / (2 * uHalf), (v + vHalf) / (2 * vHalf)});
        }
    }
    AppendGridTriangles(indices, base, columns, static_cast<std::uint32_t>(vStops.size()));
}

// Moves every point within `radius` of the box's surface onto the rounding: the point is
// pushed out from the inner box (the box shrunk by the radius) to the radius.
void Round(std::vector<Vec3>& vertices, std::vector<Vec3>& normals, Vec3 half, float radius) {
    Vec3 inner = half - Vec3::One() * radius;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        Vec3 p = vertices[i];
        // A point on the flat part of a face has its core straight beneath it and stays put. With
        // half 1 and radius 0.25 the corner (1, 1, 1) has core (0.75, 0.75, 0.75) and lands near
        // 0.894 on each axis.
        Vec3 core{std::clamp(p.x, -inner.x, inner.x), std::clamp(p.y, -inner.y, inner.y),
                  std::clamp(p.z, -inner.z, inner.z)};
        Vec3 out = (p - core).Normalized();
        if (out == Vec3::Zero()) {
            continue;
        }
        vertices[i] = core + out * radius;
        normals[i] = out;
    }
}

}  // namespace

std::shared_ptr<Mesh> MakeRoundedBox(Vec3 size, float radius, int segments, std::string name) {
    Vec3 half = size * 0.5f;
    // A larger radius would turn the inner box inside out: size (2, 1, 4) allows at most 0.5.
    radius = std::clamp(radius, 0.0f, std::min({half.x, half.y, half.z}));
    // Without steps a face has only its four corners, and rounding would merely pull those
    // inwards, so Round is skipped.
    if (segments <= 0) {
        radius = 0;
    }
    std::vector<Vec3> vertices, normals;
    std::vector<Vec2> uvs;
    std::vector<std::uint32_t> indices;
    auto mesh = std::make_shared<Mesh>(std::move(name));
    for (const Face& face : kFaces) {
        float uHalf = Component(half, face.uAxis), vHalf = Component(half, face.vAxis);
        float nHalf = Component(half, face.normal);
        AppendGrid(vertices, normals, uvs, indices, Stops(uHalf, radius, segments),
                   Stops(vHalf, radius, segments), uHalf, vHalf, face.normal * nHalf, face);
    }
    if (radius > 0) {
        Round(vertices, normals, half, radius);
    }
    mesh->set_vertices(std::move(vertices));
    mesh->set_normals(std::move(normals));
    mesh->set_uv(std::move(uvs));
    mesh->SetTriangles(std::move(indices));
    return mesh;
}

std::shared_ptr<Mesh> MakeBox(Vec3 size, std::string name) {
    return MakeRoundedBox(size, 0, 0, std::move(name));
}

std::shared_ptr<Mesh> MakePlane(float width, float depth, int cellsX, int cellsZ,
                                std::string name) {
    // At least one cell each way, as the stops divide by these counts.
    cellsX = std::max(cellsX, 1);
    cellsZ = std::max(cellsZ, 1);
    auto stops = [](float half, int cells) {
        std::vector<float> out;
        for (int i = 0; i <= cells; ++i) {
            out.push_back(-half + 2 * half * static_cast<float>(i) / static_cast<float>(cells));
        }
        return out;
    };
    std::vector<Vec3> vertices, normals;
    std::vector<Vec2> uvs;
    std::vector<std::uint32_t> indices;
    auto mesh = std::make_shared<Mesh>(std::move(name));
    // The first box face supplies the axes and normal, so the order of kBoxFaces decides which way
    // the plane faces.
    AppendGrid(vertices, normals, uvs, indices, stops(width * 0.5f, cellsX),
               stops(depth * 0.5f, cellsZ), width * 0.5f, depth * 0.5f, Vec3::Zero(), kFaces[0]);
    mesh->set_vertices(std::move(vertices));
    mesh->set_normals(std::move(normals));
    mesh->set_uv(std::move(uvs));
    mesh->SetTriangles(std::move(indices));
    return mesh;
}

}  // namespace engine
