#pragma once
// Shows the item bought on one store line, in the store's rooms and beside the cutting table:
// on its first frame the owned item's model replaces whatever the scene holds, and each purchase
// on the line swaps the model again and plays a burst of particles over it. A line with nothing
// bought keeps the scene's own model.

#include <memory>
#include <vector>

#include "foundation/events/event_listener.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/object.h"
#include "platform/prefab.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/particle_system.h"
#include "platform/transform.h"
#include "store/store_events.h"
#include "store/store_upgrade_manager.h"

namespace BaseProject::StoreSystem {

// Models with this tag get no particle copy.
inline constexpr const char* kCantPlayParticleTag = "CantPlayParticle";

// The engine's prefab of that name; logs when there is none.
engine::PrefabPtr FindStoreTemplate(const std::string& name);
// Destroys `current`, builds the template under `parent` at its origin and gives the new model;
// nullptr (and `current` still destroyed) when the template is missing.
engine::GameObject* ReplaceModel(engine::Transform& parent,
                                 engine::Ref<engine::GameObject>& current,
                                 const std::string& templateName, bool keepTemplateRotation);
// The burst: the optional systems, a copy of the particle template (a feedback particle) on each
// mesh of `model` that has no feedback particle yet and is not tagged, then every feedback
// particle on the model.
void PlayParticlesOver(engine::GameObject* model,
                       const std::vector<engine::Ref<engine::ParticleSystem>>& optionalParticles,
                       const engine::PrefabPtr& particleTemplate);

template <class TStoreUpgradeItemData, class TStoreUpgradeDataHolderWithUpgradeItemData>
class VN_StoreSystem_WorldStoreItem : public ::Core::VN_EventSystem_EventListener {
  public:
    const VN_StoreSystem_StoreUpgradeType* upgradeType = nullptr;
    std::vector<engine::Ref<engine::ParticleSystem>> optionalParticles;
    engine::Ref<engine::GameObject> currentObject;
    engine::PrefabPtr particleTemplate;
    bool isForEnvironmentScene = false;

    virtual void ApplyCurrentUpgrade() {
        auto* store = VN_StoreSystem_StoreUpgradeManager::Instance();
        if (std::optional<TStoreUpgradeItemData> owned =
                store->GetCurrentUpgradeItem<TStoreUpgradeItemData>(upgradeType)) {
            SetCurrentItems(*owned);
        }
    }
    virtual void SetCurrentItems(const TStoreUpgradeItemData& /*upgradeItemData*/) {}
    virtual void PlayUpgradeParticles() {
        PlayParticlesOver(currentObject.get(), optionalParticles, particleTemplate);
    }
    // A fresh copy of the line's data, or nullptr.
    virtual std::unique_ptr<
        VN_StoreSystem_StoreUpgradeDataHolderWithUpgradeItemData<TStoreUpgradeItemData>>
    GetUpgrade() const {
        auto* store = VN_StoreSystem_StoreUpgradeManager::Instance();
        const auto* relations = store->Relations();
        return relations ? relations->GetStoreUpgradeDataHolder<TStoreUpgradeItemData>(upgradeType)
                         : nullptr;
    }

    void OnUpgrade(const VN_StoreSystem_StoreUpgradeType* targetUpgradeType) {
        if (targetUpgradeType != upgradeType || !upgradeType) {
            return;
        }
        ApplyCurrentUpgrade();
        PlayUpgradeParticles();
    }

    void Start() override { ApplyCurrentUpgrade(); }
    void SubscribeEvents() override {
        StoreEvents::Upgraded.AddListener(this, &VN_StoreSystem_WorldStoreItem::OnUpgrade);
    }
    void UnsubscribeEvents() override {
        StoreEvents::Upgraded.RemoveListener(this, &VN_StoreSystem_WorldStoreItem::OnUpgrade);
    }
};

class VN_StoreSystem_StoreCouchUpgrader
    : public VN_StoreSystem_WorldStoreItem<
          VN_StoreSystem_CouchUpgradeItemData,
          VN_StoreSystem_CouchStoreUpgradeDataHolderWithUpgradeItemData> {
  public:
    // In the store the couch itself, facing the room; beside the table its table model, turned as
    // its template is.
    void SetCurrentItems(const VN_StoreSystem_CouchUpgradeItemData& item) override;
};

class VN_StoreSystem_StoreDecorUpgrader
    : public VN_StoreSystem_WorldStoreItem<VN_StoreSystem_DecorUpgradeItemData,
                                           DecorUpgradeDataHolderWithUpgradeItemData> {
  public:
    void SetCurrentItems(const VN_StoreSystem_DecorUpgradeItemData& item) override;
};

class VN_StoreSystem_StoreWallsAndFloorUpgrader
    : public VN_StoreSystem_WorldStoreItem<
          VN_StoreSystem_WallsAndFloorUpgradeItemData,
          VN_StoreSystem_WallsAndFloorUpgradeDataHolderWithUpgradeItemData> {
  public:
    // The environment's own walls and floor meshes named this give way to the bought finish.
    static constexpr const char* kReplacedMeshName = "typeMesh1";

    void SetCurrentItems(const VN_StoreSystem_WallsAndFloorUpgradeItemData& item) override;
};

}  // namespace BaseProject::StoreSystem
