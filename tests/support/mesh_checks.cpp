/*
 * Judges whether a generated mesh is a proper solid. The closedness check first gives coincident
 * vertices a common id and then compares edges by those ids, so seams where vertices are doubled
 * for their normals do not count as holes. The outward check takes the sign of the enclosed volume
 * first and only then compares each corner's normal with its triangle. The problem texts go
 * straight into test output, so they name the edge or vertex at fault.
 */
#include "support/mesh_checks.h"

#include <cmath>
#include <map>
#include <tuple>
#include <vector>

namespace test_support {

namespace {

using engine::Vec3;

// Vertices at the same place (within 2e-5) share one id; neighbouring cells are searched too,
// so two copies of a point on either side of a cell border still meet.
std::vector<int> WeldIds(const engine::Mesh& mesh) {
    // A cell is wider than the joining distance, so looking one cell to each side is enough. For
    // example, x = 0.000095 and x = 0.000105 fall in cells 0 and 1 but are only 0.00001 apart, and
    // they join.
    constexpr float kCell = 1e-4f, kSame = 2e-5f;
    std::map<std::tuple<long, long, long>, std::vector<int>> cells;
    std::vector<int> out;
    const auto& v = mesh.vertices();
    for (std::size_t i = 0; i < v.size(); ++i) {
        long cx = std::lround(std::floor(v[i].x / kCell)),
             cy = std::lround(std::floor(v[i].y / kCell)),
             cz = std::lround(std::floor(v[i].z / kCell));
        int found = -1;
        for (long dx = -1; dx <= 1 && found < 0; ++dx) {
            for (long dy = -1; dy <= 1 && found < 0; ++dy) {
                for (long dz = -1; dz <= 1 && found < 0; ++dz) {
                    auto cell = cells.find({cx + dx, cy + dy, cz + dz});
                    if (cell == cells.end()) {
                        continue;
                    }
                    for (int other : cell->second) {
                        if ((v[static_cast<std::size_t>(other)] - v[i]).Length() < kSame) {
                            // Takes the neighbour's id, not its index, so a point that matches an
                            // already joined copy ends up with the same id as the first of them.
                            found = out[static_cast<std::size_t>(other)];
                            break;
                        }
                    }
                }
            }
        }
        out.push_back(found >= 0 ? found : static_cast<int>(i));
        cells[{cx, cy, cz}].push_back(static_cast<int>(i));
    }
    return out;
}

}  // namespace

// In a closed, consistently wound mesh each edge is run as often one way as the other: if one
// triangle goes 1 to 2, its neighbour goes 2 to 1. A border edge shows up as 1 against 0.
std::string ClosedProblem(const engine::Mesh& mesh) {
    std::vector<int> id = WeldIds(mesh);
    std::map<std::pair<int, int>, int> edges;
    std::vector<std::uint32_t> tris = mesh.triangles();
    // Without this an empty mesh would have no edges to compare and would pass.
    if (tris.empty()) {
        return "no triangles";
    }
    for (std::size_t t = 0; t + 2 < tris.size(); t += 3) {
        for (int k = 0; k < 3; ++k) {
            int a = id[tris[t + k]], b = id[tris[t + (k + 1) % 3]];
            // Joining can collapse a thin triangle: with ids 4, 4, 7 the edge 4-4 is dropped, and
            // 4-7 and 7-4 cancel each other.
            if (a != b) {
                ++edges[{a, b}];
            }
        }
    }
    for (const auto& [edge, count] : edges) {
        auto reverse = edges.find({edge.second, edge.first});
        int back = reverse == edges.end() ? 0 : reverse->second;
        if (back != count) {
            return "edge " + std::to_string(edge.first) + "-" + std::to_string(edge.second) +
                   " runs " + std::to_string(count) + " times one way, " + std::to_string(back) +
                   " the other";
        }
    }
    return "";
}

// Adds up six times the signed volume of the tetrahedron from the origin to each triangle. For the
// corner solid with unit legs, three faces touch the origin and give 0 and the slanted one gives
// 1, so the result is 1/6. The position of the mesh cancels out only when it is closed.
float SignedVolume(const engine::Mesh& mesh) {
    // With clockwise-from-outside winding, Cross(b - a, c - a) points out of the solid.
    double volume = 0;
    std::vector<std::uint32_t> tris = mesh.triangles();
    const auto& v = mesh.vertices();
    for (std::size_t t = 0; t + 2 < tris.size(); t += 3) {
        Vec3 a = v[tris[t]], b = v[tris[t + 1]], c = v[tris[t + 2]];
        volume += Dot(a, Cross(b, c));
    }
    return static_cast<float>(volume / 6.0);
}

std::string OutwardProblem(const engine::Mesh& mesh) {
    // Written as a negated comparison so that a NaN volume fails too, along with zero.
    if (!(SignedVolume(mesh) > 0)) {
        return "the triangles face inwards (volume " + std::to_string(SignedVolume(mesh)) + ")";
    }
    const auto& v = mesh.vertices();
    const auto& n = mesh.normals();
    // Must come before the loop, which indexes the normals by vertex number.
    if (n.size() != v.size()) {
        return "normals missing";
    }
    std::vector<std::uint32_t> tris = mesh.triangles();
    for (std::size_t t = 0; t + 2 < tris.size(); t += 3) {
        Vec3 a = v[tris[t]], b = v[tris[t + 1]], c = v[tris[t + 2]];
        Vec3 face = Cross(b - a, c - a);
        // A triangle with almost no area has no dependable direction to compare with.
        if (face.Length() < 1e-10f) {
            continue;
        }
        for (int k = 0; k < 3; ++k) {
            // For unit normals, 0.05 allows a lean of up to about 87 degrees from the face, so
            // smooth shading passes.
            if (Dot(n[tris[t + k]], face.Normalized()) < 0.05f) {
                Vec3 f = face.Normalized(), m = n[tris[t + k]];
                return "vertex " + std::to_string(tris[t + k]) + " is lit against its triangle (" +
                       std::to_string(m.x) + " " + std::to_string(m.y) + " " + std::to_string(m.z) +
                       " vs " + std::to_string(f.x) + " " + std::to_string(f.y) + " " +
                       std::to_string(f.z) + ")";
            }
        }
    }
    return "";
}

}  // namespace test_support
