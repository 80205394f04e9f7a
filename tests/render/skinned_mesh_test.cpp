#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/render/transform_matrix.h"

namespace {

using engine::Vec3;

// A bar of soap with two bones: the top stays, the bottom part slides, and the middle row of
// vertices is shared half and half.
struct SoapBar : ::testing::Test {
    engine::Engine game;
    engine::GameObject* bar = game.CreateObject("bar");
    engine::GameObject* top = game.CreateObject("top", bar->transform());
    engine::GameObject* bottom = game.CreateObject("bottom", bar->transform());
    engine::SkinnedMeshRenderer* renderer = bar->AddComponent<engine::SkinnedMeshRenderer>();

    void SetUp() override {
        bar->transform()->set_position({5, 0, 0});
        top->transform()->set_localPosition({0, 1, 0});
        bottom->transform()->set_localPosition({0, -1, 0});
        auto mesh = std::make_shared<engine::Mesh>("bar");
        mesh->set_vertices({{0, 1, 0}, {0, 0, 0}, {0, -1, 0}});
        mesh->set_normals({{1, 0, 0}, {1, 0, 0}, {1, 0, 0}});
        engine::BoneWeight onTop{{0, 0, 0, 0}, {1, 0, 0, 0}};
        engine::BoneWeight shared{{0, 1, 0, 0}, {0.5f, 0.5f, 0, 0}};
        engine::BoneWeight onBottom{{1, 0, 0, 0}, {1, 0, 0, 0}};
        mesh->set_boneWeights({onTop, shared, onBottom});
        // Bind poses taken where the bones stand now: mesh space to each bone's space.
        engine::Mat4 meshToWorld = engine::LocalToWorldMatrix(*bar->transform());
        mesh->set_bindposes({engine::WorldToLocalMatrix(*top->transform()) * meshToWorld,
                             engine::WorldToLocalMatrix(*bottom->transform()) * meshToWorld});
        renderer->set_sharedMesh(mesh);
        renderer->bones = {top->transform(), bottom->transform()};
    }

    std::vector<Vec3> Baked() {
        engine::Mesh out;
        renderer->BakeMesh(out);
        return out.vertices();
    }
};

TEST_F(SoapBar, AtTheBindPoseTheMeshIsUnchanged) {
    auto v = Baked();
    ASSERT_EQ(v.size(), 3u);
    EXPECT_NEAR(v[0].y, 1, 1e-5);
    EXPECT_NEAR(v[1].y, 0, 1e-5);
    EXPECT_NEAR(v[2].y, -1, 1e-5);
    EXPECT_NEAR(v[2].x, 0, 1e-5);  // local to the renderer, not world
}

TEST_F(SoapBar, VerticesFollowTheirBonesByWeight) {
    bottom->transform()->set_localPosition({0, -0.5f, 0});
    auto v = Baked();
    EXPECT_NEAR(v[0].y, 1, 1e-5);
    EXPECT_NEAR(v[2].y, -0.5f, 1e-5);
    EXPECT_NEAR(v[1].y, 0.25f, 1e-5);  // halfway between the bones' carry
    EXPECT_NEAR(renderer->bounds().min().y, -0.5f, 1e-5);

    bottom->transform()->set_localEulerAngles({0, 0, 90});
    engine::Mesh out;
    renderer->BakeMesh(out);
    EXPECT_NEAR(out.normals()[2].y, 1, 1e-5);       // the turned bone turns its normals
    EXPECT_NEAR(out.vertices()[2].y, -0.5f, 1e-5);  // about its own origin
}

TEST_F(SoapBar, VerticesOfAMissingBoneKeepTheOthersOrTheirBoundPlace) {
    bottom->transform()->set_localPosition({0, -3, 0});
    game.Destroy(top);
    game.RunFrames(1);
    auto v = Baked();
    EXPECT_NEAR(v[0].y, 1, 1e-5);   // only the gone bone: stays as bound
    EXPECT_NEAR(v[1].y, -2, 1e-5);  // the remaining bone takes the whole weight
}

}  // namespace
