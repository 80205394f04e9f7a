#pragma once
// Keeps copies of templates (the reusable soap slices) instead of making and destroying them:
// idle copies wait switched off under the pool's transform. A copy counts as free exactly
// while it is not active in the scene; the pool marks nothing as taken.
#include <map>
#include <string_view>
#include <vector>

#include "foundation/singleton.h"
#include "platform/game_object.h"
#include "platform/object.h"
#include "platform/prefab.h"

namespace PoolSystem {

class PoolItem {
  public:
    PoolItem(engine::PrefabPtr gameObject_, int count_)
        : gameObject(std::move(gameObject_)), count(count_) {}

    engine::PrefabPtr gameObject;  // the template
    int count;                     // copies made up front
};

class MVObjectsPool : public Core::VN_Patterns_SingletonMono<MVObjectsPool> {
  public:
    static constexpr std::string_view kFullTypeName = "PoolSystem.MVObjectsPool";

    std::vector<PoolItem> poolItems;
    // Copies by template, in the order they were added.
    std::map<const engine::Prefab*, std::vector<engine::Ref<engine::GameObject>>> poolDictionary;

    void CreatePool();
    void AddPoolItem(const PoolItem& item);
    void AddToPool(const engine::Prefab& templ, engine::GameObject* copy);
    // The first copy of `templ` that is not active in the scene, unchanged (still switched
    // off, still under the pool); a new copy when every copy is in use or none exists yet.
    // The caller places it and switches it on.
    engine::GameObject* GetFromPool(const engine::Prefab& templ);

    // Puts a switched-off copy back under the pool's transform at the end of the frame, once
    // no hierarchy is being switched on or off.
    void ReturnLater(engine::GameObject* copy);

    void SetUpInstance() override;
    void LateUpdate() override;

  private:
    engine::GameObject* MakeCopy(const engine::Prefab& templ);

    std::vector<engine::Ref<engine::GameObject>> _returning;
};

}  // namespace PoolSystem
