/*
 * Puts the model of a bought item into the scene and plays the burst over it. Each upgrader picks
 * a template name from its item data and hands it to ReplaceModel, which looks the prefab up and
 * records the new model in currentObject. PlayParticlesOver then works on that object, so on a
 * purchase the swap has to come first or the burst would land on the old model.
 */
#include "store/world_store_item.h"

#include "feedback/feedback_system/feedback_particle.h"
#include "platform/debug.h"
#include "platform/render/renderer.h"

namespace BaseProject::StoreSystem {

namespace {
using Feedback = ::Core::FeedbackSystem::VN_FeedbackSystem_FeedbackParticle;
}  // namespace

engine::PrefabPtr FindStoreTemplate(const std::string& name) {
    engine::PrefabPtr prefab = engine::Engine::Current().prefabs().Find(name);
    if (!prefab) {
        Debug::LogError("STORE: [" + name + "] no such template");
    }
    return prefab;
}

engine::GameObject* ReplaceModel(engine::Transform& parent,
                                 engine::Ref<engine::GameObject>& current,
                                 const std::string& templateName, bool keepTemplateRotation) {
    engine::Engine& game = engine::Engine::Current();
    if (engine::GameObject* old = current.get()) {
        game.Destroy(old);
    }
    // Cleared before the lookup, so a missing template leaves the reference empty instead of
    // naming the destroyed model.
    current = engine::Ref<engine::GameObject>();
    engine::PrefabPtr prefab = FindStoreTemplate(templateName);
    if (!prefab) {
        return nullptr;
    }
    engine::GameObject* model = game.Instantiate(*prefab, &parent);
    // The position is local to the parent, which discards any offset stored in the template.
    model->transform()->set_localPosition({0, 0, 0});
    if (!keepTemplateRotation) {
        model->transform()->set_localRotation(engine::Quat{});
    }
    current = engine::Ref<engine::GameObject>(model);
    return model;
}

void PlayParticlesOver(engine::GameObject* model,
                       const std::vector<engine::Ref<engine::ParticleSystem>>& optionalParticles,
                       const engine::PrefabPtr& particleTemplate) {
    // These come before the model check, so they play even when the template was missing and there
    // is no model.
    for (const engine::Ref<engine::ParticleSystem>& particles : optionalParticles) {
        if (engine::ParticleSystem* system = particles.get()) {
            system->Play();
        }
    }
    if (!model) {
        return;
    }
    engine::Engine& game = engine::Engine::Current();
    if (particleTemplate) {
        for (engine::MeshFilter* mesh : model->GetComponentsInChildren<engine::MeshFilter>()) {
            engine::GameObject* holder = mesh->gameObject();
            // The search covers everything below the mesh, so a copy left by an earlier burst, or
            // one on a nested mesh, also counts and no second copy is stacked on it.
            if (holder->CompareTag(kCantPlayParticleTag) ||
                !holder->GetComponentsInChildren<Feedback>().empty()) {
                continue;
            }
            game.Instantiate(*particleTemplate, holder->transform());
        }
    }
    // Collected after the copies are made, so that they are included. The search is for
    // ParticleSystem in general, so systems that came with the model play too.
    for (engine::ParticleSystem* system :
         model->GetComponentsInChildren<engine::ParticleSystem>()) {
        system->Play(false);
    }
}

void VN_StoreSystem_StoreCouchUpgrader::SetCurrentItems(
    const VN_StoreSystem_CouchUpgradeItemData& item) {
    if (isForEnvironmentScene) {
        ReplaceModel(*transform(), currentObject, item.tableTemplate, true);
    } else {
        ReplaceModel(*transform(), currentObject, item.upgradeTemplate, false);
    }
}

void VN_StoreSystem_StoreDecorUpgrader::SetCurrentItems(
    const VN_StoreSystem_DecorUpgradeItemData& item) {
    ReplaceModel(*transform(), currentObject, item.upgradeTemplate, false);
}

void VN_StoreSystem_StoreWallsAndFloorUpgrader::SetCurrentItems(
    const VN_StoreSystem_WallsAndFloorUpgradeItemData& item) {
    ReplaceModel(*transform(), currentObject, item.upgradeTemplate, false);
    if (!isForEnvironmentScene) {
        return;
    }
    // The search starts at this object, which by now also holds the new model. A mesh named
    // kReplacedMeshName inside a bought model would therefore be hidden as well, so those models
    // must not use that name.
    for (engine::MeshRenderer* mesh :
         gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true)) {
        if (mesh->gameObject()->name() == kReplacedMeshName) {
            mesh->gameObject()->SetActive(false);
        }
    }
}

}  // namespace BaseProject::StoreSystem
