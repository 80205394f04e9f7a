/*
 * Checks that a renderer or mesh filter can hand out a private copy without disturbing what others
 * share. The fixture gives two renderers the same pair of materials, so a write that leaked out of
 * one copy would show in the original or on the other bar. Reading through the owning getters
 * swaps the copies in, and reading the shared view returns whatever is assigned at that moment.
 * The tests outside the fixture cover a material's unset values, the same copying for meshes, and
 * world bounds.
 */
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/render/material.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_shapes.h"
#include "platform/render/renderer.h"

namespace {

using engine::Material;
using engine::MeshRenderer;
using engine::Vec2;

// Two bars sharing one skin and one inside material, as authored.
struct TwoBars : ::testing::Test {
    // Must stay declared before the renderers: members are initialised in declaration order, and
    // theirs create objects through it.
    engine::Engine game;
    std::shared_ptr<Material> skin = std::make_shared<Material>("Skin");
    std::shared_ptr<Material> inside = std::make_shared<Material>("Inside");
    MeshRenderer* first = game.CreateObject("first")->AddComponent<MeshRenderer>();
    MeshRenderer* second = game.CreateObject("second")->AddComponent<MeshRenderer>();

    void SetUp() override {
        skin->set_mainTexture(engine::Texture::Solid("soap", engine::Color(1, 0.8f, 0.9f)));
        first->set_sharedMaterials({skin, inside});
        second->set_sharedMaterials({skin, inside});
    }
};

TEST_F(TwoBars, ChangesToMaterialCopiesStayWithTheirRenderer) {
    // This read is what puts the copies in both slots, so it has to come before the checks that
    // compare them with the originals.
    const auto& own = first->materials();
    ASSERT_EQ(own.size(), 2u);
    EXPECT_NE(own[0], skin);
    EXPECT_NE(own[1], inside);
    EXPECT_EQ(own[0]->name(), "Skin (Instance)");
    EXPECT_EQ(own[0]->mainTexture(), skin->mainTexture());  // the picture is shared

    own[0]->set_color(engine::Color(1, 0, 0));
    own[1]->SetFloat("_Smoothness", 0.7f);
    EXPECT_EQ(skin->color(), engine::Color::White());
    EXPECT_FALSE(inside->HasProperty("_Smoothness"));
    EXPECT_EQ(second->sharedMaterials()[0], skin);
    EXPECT_EQ(second->sharedMaterials()[1], inside);
    // The copies now are the renderer's materials, shared view included.
    EXPECT_EQ(first->sharedMaterials()[0], own[0]);
}

TEST_F(TwoBars, CopiesAreMadeOncePerAssignedMaterial) {
    // Holding the copy keeps its address from being reused, so equality below means the same
    // object and not a new one in the same place.
    std::shared_ptr<Material> copy = first->materials()[0];
    EXPECT_EQ(first->materials()[0], copy);
    EXPECT_EQ(first->material(), copy);

    // A newly assigned shared material is copied again on the next read.
    first->set_sharedMaterials({inside});
    std::shared_ptr<Material> next = first->materials()[0];
    EXPECT_NE(next, inside);
    EXPECT_EQ(next->name(), "Inside (Instance)");
}

TEST_F(TwoBars, MaterialCopiesOnlyTheFirstSlot) {
    std::shared_ptr<Material> own = first->material();
    EXPECT_NE(own, skin);
    // The single getter replaces slot 0 alone; materials() would have copied this slot too.
    EXPECT_EQ(first->sharedMaterials()[1], inside);
}

TEST_F(TwoBars, AssignedOwnMaterialsAreNotCopiedAgain) {
    auto mine = Material::CopyOf(*skin);
    first->set_materials({mine});
    EXPECT_EQ(first->materials()[0], mine);
    // What counts is the setter used: this material is still shared with the second bar, yet it is
    // returned as it is, without a copy.
    first->set_material(inside);
    EXPECT_EQ(first->material(), inside);
}

TEST_F(TwoBars, TextureOffsetScrollsPerCopy) {
    // Each bar scrolls its own skin by the rise step, as a virtual rise does.
    auto scroll = [](Material& m, float step) {
        Vec2 offset = m.mainTextureOffset();
        // The offset adds up in y while x is put back to 0 on each step.
        m.SetTextureOffset(Material::kBaseMap, Vec2(0, offset.y + step));
    };
    std::shared_ptr<Material> a = first->materials()[0];
    std::shared_ptr<Material> b = second->materials()[0];
    scroll(*a, -0.12f);
    scroll(*a, -0.12f);
    scroll(*b, -0.12f);
    // Two steps on a give 0 - 0.12 - 0.12 = -0.24, one step on b gives -0.12, and the skin they
    // were copied from stays at 0.
    EXPECT_FLOAT_EQ(a->mainTextureOffset().y, -0.24f);
    EXPECT_FLOAT_EQ(b->GetTextureOffset("_BaseMap").y, -0.12f);
    EXPECT_FLOAT_EQ(skin->mainTextureOffset().y, 0.0f);
    EXPECT_EQ(a->mainTextureScale(), Vec2(1, 1));
}

TEST(Material, UnsetPropertiesReadTheirNeutralValues) {
    Material m("Plain");
    EXPECT_EQ(m.mainTexture(), nullptr);
    EXPECT_EQ(m.mainTextureOffset(), Vec2(0, 0));
    EXPECT_EQ(m.mainTextureScale(), Vec2(1, 1));
    EXPECT_EQ(m.GetFloat("_Metallic"), 0.0f);
    EXPECT_EQ(m.color(), engine::Color::White());
    // The reads above must not create the property as a side effect.
    EXPECT_FALSE(m.HasProperty(Material::kBaseMap));
    // A scale alone, with no texture set, is enough to make the property exist.
    m.set_mainTextureScale(Vec2(2, 3));
    EXPECT_TRUE(m.HasProperty(Material::kBaseMap));
    EXPECT_EQ(m.GetTextureScale(Material::kBaseMap), Vec2(2, 3));
}

TEST(MeshFilter, OwnMeshCopyLeavesTheSharedMeshAlone) {
    engine::Engine game;
    auto box = engine::MakeBox({1, 1, 1});
    auto* a = game.CreateObject("a")->AddComponent<engine::MeshFilter>();
    auto* b = game.CreateObject("b")->AddComponent<engine::MeshFilter>();
    a->set_sharedMesh(box);
    b->set_sharedMesh(box);
    auto own = a->mesh();
    EXPECT_EQ(a->mesh(), own);
    // Emptying the copy would empty the box as well if they were one mesh; the box keeps 6 faces x
    // 4 corners = 24 vertices.
    own->set_vertices({});
    EXPECT_EQ(box->vertexCount(), 24);
    EXPECT_EQ(b->sharedMesh(), box);
}

TEST(Renderer, BoundsFollowTheObjectInWorldSpace) {
    engine::Engine game;
    engine::GameObject* bar = game.CreateObject("bar");
    bar->AddComponent<engine::MeshFilter>()->set_sharedMesh(engine::MakeBox({2, 4, 2}));
    auto* renderer = bar->AddComponent<MeshRenderer>();
    bar->transform()->set_position({10, 0, 0});
    // A quarter turn about z swaps the box's x and y extents, so 2 x 4 becomes 4 x 2, centred on
    // the object's position at x = 10.
    bar->transform()->set_localEulerAngles({0, 0, 90});
    engine::Bounds b = renderer->bounds();
    EXPECT_NEAR(b.center.x, 10, 1e-4);
    EXPECT_NEAR(b.size().x, 4, 1e-4);
    EXPECT_NEAR(b.size().y, 2, 1e-4);
}

}  // namespace
