/*
 * Checks how bars get their materials. The data asset holds one authored skin and inside pair per
 * level; CloneMaterials makes four copies of each pair, one per slot, and ChangeMaterial puts the
 * copies for a given level and slot on a list of renderers. Cloning has to come first, since
 * ChangeMaterial only looks copies up. Separate copies matter because a bar scrolls its skin by
 * changing the material's texture offset, which would otherwise show on every bar of that level.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "cutting/materials/material_changer.h"
#include "cutting/materials/mv_material_changer_data.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/render/renderer.h"
#include "support/game_fixture.h"

namespace cutting_test {
namespace {

using Game::Morvane::MaterialChanger::MVMaterialChangerData;
using Game::Morvane::MaterialChanger::MVMaterialChangerDataSO;

class SoapMaterials : public test_support::GameFixture {
  protected:
    SoapMaterials() {
        // Level 1 lands at index 0 and level 2 at index 1, which the tests rely on when they reach
        // into the lists.
        for (int level : {1, 2}) {
            MVMaterialChangerData entry;
            entry.level = level;
            entry.soapMaterials.skinMaterial =
                std::make_shared<engine::Material>("Skin" + std::to_string(level));
            entry.soapMaterials.skinMaterial->set_mainTexture(
                engine::Texture::Solid("speckle", engine::Color::White()));
            entry.soapMaterials.insideMaterial =
                std::make_shared<engine::Material>("Inside" + std::to_string(level));
            data.materialChangerDataList.push_back(entry);
        }
    }
    // A renderer with `slots` material slots.
    engine::Ref<engine::Renderer> Renderer(int slots) {
        auto* renderer = game->CreateObject("Piece")->AddComponent<engine::MeshRenderer>();
        engine::Renderer::MaterialList list;
        for (int i = 0; i < slots; ++i) {
            // Placeholders that match no level's pair, so a replaced material is easy to tell from
            // an untouched one.
            list.push_back(std::make_shared<engine::Material>("authored"));
        }
        renderer->set_sharedMaterials(list);
        return renderer;
    }

    MVMaterialChangerDataSO data;
};

TEST_F(SoapMaterials, EachSlotHasItsOwnCopiesOfALevelsPair) {
    data.CloneMaterials();
    auto first = Renderer(2), second = Renderer(2);
    data.ChangeMaterial({first}, 2, 0);
    data.ChangeMaterial({second}, 2, 1);
    const auto& a = first->sharedMaterials();
    const auto& b = second->sharedMaterials();
    EXPECT_NE(a[0], b[0]);
    EXPECT_NE(a[1], b[1]);
    EXPECT_EQ(a[0]->mainTexture(), b[0]->mainTexture()) << "the same textures";
    // The authored material is not handed out either, so changes made during play stay off the
    // asset.
    EXPECT_NE(a[0], data.materialChangerDataList[1].soapMaterials.skinMaterial);
    // A scroll in one slot stays there.
    a[0]->set_mainTextureOffset({0, -0.12f});
    EXPECT_EQ(b[0]->mainTextureOffset(), (engine::Vec2{0, 0}));
}

TEST_F(SoapMaterials, TwoSlotRenderersTakeTheSkinFirstOthersTheInside) {
    data.CloneMaterials();
    auto one = Renderer(1), two = Renderer(2), three = Renderer(3);
    // Level 1, slot 3, the last of the four. Only a renderer with exactly two material slots gets
    // the skin; with one or three, the first slot takes the inside material.
    data.ChangeMaterial({one, two, three}, 1, 3);
    const auto& pair = data.materialClonesData[0].materialClones[3];
    EXPECT_EQ(one->sharedMaterials(), (engine::Renderer::MaterialList{pair.insideMaterial}));
    EXPECT_EQ(two->sharedMaterials(),
              (engine::Renderer::MaterialList{pair.skinMaterial, pair.insideMaterial}));
    ASSERT_EQ(three->sharedMaterials().size(), 3u);
    EXPECT_EQ(three->sharedMaterials()[0], pair.insideMaterial);
}

TEST_F(SoapMaterials, CloningAgainReplacesTheCopies) {
    data.CloneMaterials();
    // Holding the old copy keeps it alive, so the new one cannot be given the same address and the
    // comparison below is sound.
    auto old = data.materialClonesData[0].materialClones[0].skinMaterial;
    data.CloneMaterials();
    // Two entries, not four: the second call replaces the first call's copies instead of adding to
    // them.
    ASSERT_EQ(data.materialClonesData.size(), 2u);
    EXPECT_EQ(data.materialClonesData[1].level, 2);
    EXPECT_EQ(data.materialClonesData[0].materialClones.size(), 4u);
    EXPECT_NE(data.materialClonesData[0].materialClones[0].skinMaterial, old);
}

TEST_F(SoapMaterials, MissingCopiesAreReportedAndChangeNothing) {
    auto renderer = Renderer(2);
    auto before = renderer->sharedMaterials();
    engine::log::Capture log;
    data.ChangeMaterial({renderer}, 1, 0);
    EXPECT_TRUE(log.Contains("MaterialClonesData not found")) << "nothing cloned yet";
    data.CloneMaterials();
    log.Clear();
    // Levels are matched by their number, and no entry has 7: the call logs and leaves the
    // renderers as they were.
    data.ChangeMaterial({renderer}, 7, 0);
    EXPECT_TRUE(log.Contains("MaterialClonesData not found"));
    EXPECT_EQ(renderer->sharedMaterials(), before);
    // Slots run from 0 to 3. An unknown level is only logged, but a slot past the end throws.
    EXPECT_THROW(data.ChangeMaterial({renderer}, 1, 4), std::out_of_range);
}

TEST_F(SoapMaterials, TheBarsChangerReachesEveryRendererSwitchedOffOnesToo) {
    data.CloneMaterials();
    engine::GameObject* bar = game->CreateObject("Bar");
    auto* changer = bar->AddComponent<Game::Morvane::Soap::MaterialChanger>();
    changer->materialChangerDataSO = &data;
    engine::GameObject* hidden = game->CreateObject("Hidden", bar->transform());
    hidden->AddComponent<engine::MeshRenderer>()->set_sharedMaterial(
        std::make_shared<engine::Material>("authored"));
    hidden->SetActive(false);
    // Collects the renderers under the bar, inactive ones included, and must run before
    // ChangeMaterial, which works on what was gathered. Skipping inactive ones would leave a
    // hidden piece with its old look when it is switched on later.
    changer->GatherRenderers();
    changer->ChangeMaterial(1, 2);
    EXPECT_EQ(hidden->GetComponent<engine::MeshRenderer>()->sharedMaterial(),
              data.materialClonesData[0].materialClones[2].insideMaterial);
}

}  // namespace
}  // namespace cutting_test
