// World items: the bought model replaces the scene's own in the store and beside the table,
// particles burst over the new model, and a purchase survives a restart.

#include <gtest/gtest.h>

#include "feedback/feedback_system/feedback_particle.h"
#include "platform/game_object.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/renderer.h"
#include "store/world_store_item.h"
#include "store_fixture.h"

namespace store_test {
namespace {

// One frame at sixty a second; the items act on a purchase during Step(), so each check follows
// one.
constexpr float kFrame = 1.0f / 60.0f;

// A model of two meshes, one of them tagged to get no particles; table models stand turned.
engine::PrefabPtr ModelPrefab(const std::string& name, bool turned) {
    // The lambda fills in each copy's root: two child meshes, Seat and Shadow, which differ only
    // in the tag, so a test can tell a mesh that gets particles from one that does not.
    return engine::MakePrefab(name, [turned](engine::GameObject& root) {
        if (turned) {
            root.transform()->set_localEulerAngles({0, 90, 0});
        }
        // The offset is deliberate: the tests expect a placed model at local (0, 0, 0), and a
        // template already at zero would pass those checks even if nothing moved it.
        root.transform()->set_localPosition({5, 5, 5});
        engine::Engine& game = root.engine();
        for (const char* part : {"Seat", "Shadow"}) {
            engine::GameObject* mesh = game.CreateObject(part, root.transform());
            mesh->AddComponent<engine::MeshFilter>();
            if (std::string(part) == "Shadow") {
                mesh->set_tag(kCantPlayParticleTag);
            }
        }
    });
}

// The items under test find their models by name among the game's registered prefabs. The test
// that calls Restart() therefore calls RegisterTemplates() again before it makes any items.
class WorldStoreItemTest : public StoreFixture {
  protected:
    WorldStoreItemTest() { RegisterTemplates(); }
    void RegisterTemplates() {
        // Three models per line, numbered from 0, so the first purchase shows number 0 and the
        // second number 1. Walls get no separate table model: the wall item beside the table is
        // expected to show Walls_Model0 as well.
        for (int i = 0; i < 3; ++i) {
            std::string n = std::to_string(i);
            game->prefabs().Register(ModelPrefab("Couch_Model" + n, false));
            game->prefabs().Register(ModelPrefab("Couch_Table" + n, true));
            game->prefabs().Register(ModelPrefab("Walls_Model" + n, false));
        }
        particles = engine::MakePrefab("Sparkles", [](engine::GameObject& root) {
            root.AddComponent<engine::ParticleSystem>();
            root.AddComponent<Core::FeedbackSystem::VN_FeedbackSystem_FeedbackParticle>();
        });
    }
    // Builds an item for one store line, either for the store or for the table beside the cutting
    // scene. The object stays inactive until upgradeType, isForEnvironmentScene and the particle
    // template are set, so it never becomes active half configured.
    template <class TItem>
    TItem* MakeItem(const std::string& line, bool environment) {
        engine::GameObject* object = game->CreateObject(line + (environment ? "Table" : "Store"));
        object->SetActive(false);
        auto* item = object->AddComponent<TItem>();
        item->upgradeType = Line(line);
        item->isForEnvironmentScene = environment;
        item->particleTemplate = particles;
        object->SetActive(true);
        return item;
    }
    // Counts the particle systems under the first direct child with the given name. A missing
    // child gives -1, so a model without its Shadow mesh cannot pass for one whose Shadow rightly
    // got 0 particles.
    static int ParticleCopies(engine::GameObject& model, const char* part) {
        for (const auto& child : model.children()) {
            if (child->name() == part) {
                return static_cast<int>(
                    child->GetComponentsInChildren<engine::ParticleSystem>().size());
            }
        }
        return -1;
    }

    engine::PrefabPtr particles;
};

TEST_F(WorldStoreItemTest, APurchaseSwapsTheModelInTheStoreAndBurstsParticles) {
    auto* couch = MakeItem<VN_StoreSystem_StoreCouchUpgrader>("Couch", false);
    engine::GameObject* own = game->CreateObject("BoxesOnTheFloor", couch->transform());
    couch->currentObject = engine::Ref<engine::GameObject>(own);
    auto* walls = MakeItem<VN_StoreSystem_StoreWallsAndFloorUpgrader>("Walls", false);
    // This step has to come before the purchase: an item's first frame shows its state without a
    // burst, as the restart test checks, so a purchase made earlier would leave no particles to
    // count.
    game->Step(kFrame);
    EXPECT_EQ(couch->currentObject.get(), own);  // nothing bought: the scene's own model stays

    store->Upgrade(Line("Couch"));
    game->Step(kFrame);

    engine::GameObject* model = couch->currentObject.get();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->name(), "Couch_Model0");
    EXPECT_EQ(model->parent(), couch->gameObject());
    EXPECT_EQ(model->transform()->localPosition(), (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(model->transform()->localRotation(), engine::Quat{});
    EXPECT_EQ(ParticleCopies(*model, "Seat"), 1);
    EXPECT_EQ(ParticleCopies(*model, "Shadow"), 0);
    EXPECT_TRUE(model->GetComponentInChildren<engine::ParticleSystem>()->isPlaying());
    // The wall item was given no model of its own, so null here means the couch purchase never
    // reached it.
    EXPECT_EQ(walls->currentObject.get(), nullptr);  // another line does not touch it

    store->Upgrade(Line("Couch"));
    game->Step(kFrame);
    EXPECT_EQ(couch->currentObject->name(), "Couch_Model1");
    // One child left means that both the scene's boxes and Couch_Model0 were removed, not just
    // hidden under the new model.
    EXPECT_EQ(couch->gameObject()->children().size(), 1u);  // the old model is gone
}

TEST_F(WorldStoreItemTest, PurchasesAreKeptAndShowBesideTheTableAfterARestart) {
    store->Upgrade(Line("Couch"));
    store->Upgrade(Line("Walls"));
    // The order matters: the purchases are made in the first run, then the relations and templates
    // are set up again for the new one, and only then are items made that look them up.
    Restart();
    UseRelations();
    RegisterTemplates();

    auto* couch = MakeItem<VN_StoreSystem_StoreCouchUpgrader>("Couch", true);
    auto* walls = MakeItem<VN_StoreSystem_StoreWallsAndFloorUpgrader>("Walls", true);
    // The old wall is a child mesh and is not assigned to currentObject. The item is expected to
    // switch it off rather than destroy it, which is why the pointer can still be read after the
    // step.
    engine::GameObject* oldWall = game->CreateObject("typeMesh1", walls->transform());
    oldWall->AddComponent<engine::MeshFilter>();
    oldWall->AddComponent<engine::MeshRenderer>();
    game->Step(kFrame);

    engine::GameObject* table = couch->currentObject.get();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->name(), "Couch_Table0");
    EXPECT_EQ(table->transform()->localPosition(), (engine::Vec3{0, 0, 0}));
    // Placing the model clears the template's offset but keeps its quarter turn, since table
    // models are authored turned.
    EXPECT_EQ(table->transform()->localRotation(), engine::Quat::Euler({0, 90, 0}));
    // On its first frame it shows the saved state without a burst.
    EXPECT_TRUE(table->GetComponentsInChildren<engine::ParticleSystem>().empty());
    ASSERT_NE(walls->currentObject.get(), nullptr);
    EXPECT_EQ(walls->currentObject->name(), "Walls_Model0");
    EXPECT_FALSE(oldWall->activeSelf());
}

}  // namespace
}  // namespace store_test
