#pragma once
// A bar of soap standing in a slot: its own slices in cutting order from the top, the perfect
// slice under them, the bar body whose lower part slides during a virtual rise while its
// texture scrolls, and every pooled slice it has used.
//
// A finished slice of its own is let go before the bar rises: its pieces lie loose on the
// counter, and a rise that carried them would lift the whole heap a slice high to drop it
// again (hundreds of bodies woken at once, at every rise). Let go, the slice stays where it
// lies, still the bar's: it switches off with the bar and is destroyed with it.
#include <memory>
#include <vector>

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/math.h"
#include "platform/object.h"
#include "platform/prefab.h"
#include "platform/render/material.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/transform.h"

namespace Game::Morvane::Soap {
class MaterialChanger;
}

namespace Morvane::Morvane::Soap {

class MVSoapPiecesParentBase;
class MvReuseableSoapPiecesParent;

class MVSoap : public engine::Component {
  public:
    // The pooled slice that follows the perfect slice; also the pool's key for its copies.
    engine::PrefabPtr reusableSliceTemplate;
    std::vector<engine::Ref<MVSoapPiecesParentBase>> singleUseSlices;  // top first
    engine::Ref<MvReuseableSoapPiecesParent> perfectSlice;
    std::shared_ptr<engine::Material> soapMaterial;
    float materialChangeValue = -0.12f;  // texture offset step of one virtual rise
    engine::Ref<engine::SkinnedMeshRenderer> soapRenderer;
    engine::Ref<engine::Transform> bottomSoapTransform;
    engine::Ref<engine::Transform> soapUpTransform;
    engine::Ref<engine::Transform> soapDownTransform;
    engine::Ref<Game::Morvane::Soap::MaterialChanger> materialChanger;

    void SetSoapLevel(int i);
    void SetNewMaterial();
    void ChangeMaterialTiling();
    // The height from the slice finished at `riseCount` down to the next one: (0, gap, 0).
    // Zero outside the slices.
    engine::Vec3 GetRiseGap(int riseCount) const;
    // Lets every finished slice of its own still on the bar go to `holder` (the slot), where
    // it stays in place while the bar rises.
    void LetGoOfFinishedSlices(engine::Transform& holder);
    void AddPoolsReusableSlice(engine::GameObject* slice);
    // Switches off every pooled slice this bar still holds and hands it back to the pool.
    // A slice another bar has taken since (it now hangs under that bar) is left alone, so a
    // slice has one owner at a time.
    void SendSlicesToPool();
    void DestroySoap();

    const std::vector<engine::Ref<engine::GameObject>>& poolsReusableSlices() const {
        return _poolsReusableSlices;
    }

    void OnDisable() override;
    void OnDestroy() override;

  private:
    // Whether the slice still hangs under the bar.
    bool OnTheBar(const MVSoapPiecesParentBase& slice) const;

    std::vector<engine::Ref<engine::GameObject>> _poolsReusableSlices;  // each once
    // Where each slice let go sat on the bar (by its place in singleUseSlices), so the rises
    // are measured as if it were still there.
    std::vector<engine::Vec3> _letGoPlaces;
};

}  // namespace Morvane::Morvane::Soap
