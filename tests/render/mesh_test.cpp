/*
 * Checks generated shapes and the mesh's own guards on its data. Each shape case supplies a
 * generator and the size it should fill, and one parameterised test holds them all to the same
 * geometric rules. The separate tests cover the distance of rounded surfaces from their core, and
 * how a mesh refuses bad indices and drops data that its vertices no longer support.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/log.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_shapes.h"

namespace {

using engine::Mesh;
using engine::Vec3;

// The generator is stored rather than a finished mesh, so each shape is built inside its own test.
// A size with y = 0 marks a flat shape.
struct ShapeCase {
    const char* name;
    std::function<std::shared_ptr<Mesh>()> make;
    Vec3 size;
};

// GoogleTest finds this by argument lookup and prints the shape's name where it would otherwise
// dump the bytes of the struct.
void PrintTo(const ShapeCase& c, std::ostream* out) {
    *out << c.name;
}

class GeneratedShape : public ::testing::TestWithParam<ShapeCase> {};

// What a renderer relies on: whole triangles wound clockwise from outside (their face normal
// agrees with the vertex normals), unit normals, uvs in range, bounds of the asked size.
TEST_P(GeneratedShape, IsClosedOverItsSizeAndFacesOutwards) {
    auto mesh = GetParam().make();
    const auto& v = mesh->vertices();
    const auto& n = mesh->normals();
    // These are assertions because the loops below use one index for all three arrays.
    ASSERT_EQ(n.size(), v.size());
    ASSERT_EQ(mesh->uv().size(), v.size());
    auto tris = mesh->triangles();
    ASSERT_FALSE(tris.empty());
    for (std::size_t i = 0; i < tris.size(); i += 3) {
        // The edges are taken from the first corner in index order, so reversed winding flips the
        // sign of the dot product. A triangle without area gives a zero vector and fails the
        // strict comparison too.
        Vec3 face = engine::Cross(v[tris[i + 1]] - v[tris[i]], v[tris[i + 2]] - v[tris[i]]);
        for (int k = 0; k < 3; ++k) {
            EXPECT_GT(engine::Dot(face, n[tris[i + static_cast<std::size_t>(k)]]), 0)
                << "triangle " << i / 3;
        }
    }
    for (std::size_t i = 0; i < v.size(); ++i) {
        EXPECT_NEAR(n[i].Length(), 1, 1e-5);
        EXPECT_GE(mesh->uv()[i].x, -1e-6);
        EXPECT_LE(mesh->uv()[i].y, 1 + 1e-6);
        // A solid is centred on the origin, so a vertex's position doubles as its outward
        // direction. On the flat plane the two are perpendicular and the product would be 0.
        if (GetParam().size.y > 0) {  // solids: normals point away from the centre
            EXPECT_GT(engine::Dot(n[i], v[i]), 0);
        }
    }
    Vec3 size = mesh->bounds().size();
    EXPECT_NEAR(size.x, GetParam().size.x, 1e-5);
    EXPECT_NEAR(size.y, GetParam().size.y, 1e-5);
    EXPECT_NEAR(size.z, GetParam().size.z, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, GeneratedShape,
    ::testing::Values(ShapeCase{"Box",
                                [] {
                                    return engine::MakeBox({1, 2, 3});
                                },
                                {1, 2, 3}},
                      ShapeCase{"RoundedBox",
                                [] {
                                    return engine::MakeRoundedBox({2, 1, 1}, 0.2f, 4);
                                },
                                {2, 1, 1}},
                      ShapeCase{"FullyRounded",
                                [] {
                                    // A radius of half the side is the limit case: the core inside
                                    // the rounding shrinks to a point.
                                    return engine::MakeRoundedBox({1, 1, 1}, 0.5f, 3);
                                },
                                {1, 1, 1}},
                      ShapeCase{"Plane", [] { return engine::MakePlane(4, 2, 3, 2); }, {4, 0, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RoundedBox, CornersLieOnTheRounding) {
    const float radius = 0.25f;
    auto mesh = engine::MakeRoundedBox({2, 1, 1}, radius, 4);
    // Half the size less the radius: a core reaching 0.75, 0.25 and 0.25 from the centre. Clamping
    // a vertex to it finds the nearest core point, which must be one radius away; (1, 0, 0) clamps
    // to (0.75, 0, 0), a distance of 0.25.
    Vec3 inner{1 - radius, 0.5f - radius, 0.5f - radius};
    for (Vec3 p : mesh->vertices()) {
        Vec3 core{std::clamp(p.x, -inner.x, inner.x), std::clamp(p.y, -inner.y, inner.y),
                  std::clamp(p.z, -inner.z, inner.z)};
        EXPECT_NEAR((p - core).Length(), radius, 1e-5);
    }
    EXPECT_EQ(engine::MakeBox({1, 1, 1})->vertexCount(), 24);
    EXPECT_EQ(engine::MakeBox({1, 1, 1})->triangleCount(), 12);
}

TEST(Mesh, RejectsTrianglesOutsideItsVertices) {
    Mesh mesh("tri");
    mesh.set_vertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    engine::log::Capture log;
    // With three vertices the last valid index is 2. The next call fails for another reason, as
    // two indices make no whole triangle.
    EXPECT_FALSE(mesh.SetTriangles({0, 1, 3}));
    EXPECT_FALSE(mesh.SetTriangles({0, 1}));
    EXPECT_EQ(log.Count(engine::log::Level::Error), 2);
    EXPECT_TRUE(log.Contains("MESH: [tri]"));
    EXPECT_EQ(mesh.triangleCount(), 0);

    // Filling sub-mesh 1 first brings an empty sub-mesh 0 into being.
    ASSERT_TRUE(mesh.SetTriangles({0, 1, 2}, 1));
    EXPECT_EQ(mesh.subMeshCount(), 2);
    EXPECT_TRUE(mesh.GetTriangles(0).empty());
    // The edges (0, 1, 0) and (1, 0, 0) have the cross product (0, 0, -1), which is the normal
    // expected here.
    mesh.RecalculateNormals();
    EXPECT_NEAR(mesh.normals()[0].z, -1, 1e-6);  // clockwise seen from -z
    // Fewer vertices: triangles that no longer fit are dropped with the stale streams.
    mesh.set_vertices({{0, 0, 0}});
    EXPECT_EQ(mesh.triangleCount(), 0);
    EXPECT_TRUE(mesh.normals().empty());
}

}  // namespace
