#pragma once
// The soap controller of one slot: makes the bar of the slot's level, opens its slices to the
// knife one after another, raises the bar by one slice after each cut slice, and once its own
// slices are used up keeps it going without end with pooled slices and virtual rises. It
// also plays the bar's part of a merge.
#include <cstdint>
#include <functional>

#include "foundation/events/event_listener.h"
#include "platform/math.h"
#include "platform/object.h"
#include "platform/transform.h"
#include "platform/tween/tween.h"

namespace Morvane::Morvane {
class MorvaneGameManager;
namespace Soap {
class MVSoap;
class MvReuseableSoapPiecesParent;
}  // namespace Soap
}  // namespace Morvane::Morvane

namespace PoolSystem {
class MVObjectsPool;
}

namespace Game::Morvane::Soap {

class MVSoapControllerData;
class MvSoapControllerDataSo;

class MVSoapController : public Core::VN_EventSystem_EventListener {
  public:
    // Seconds a bar takes to rise into its slot when it is added.
    static constexpr float kAddRiseTime = 0.5f;
    // How far below its place an added bar starts.
    static constexpr float kAddRiseDepth = 10;

    // The current level's settings; none while the slot is empty.
    const MvSoapControllerDataSo* soapControllerData = nullptr;
    engine::Ref<::Morvane::Morvane::Soap::MVSoap> soap;
    // The bar cleared away, destroyed at the next pass of the knife after a new bar came.
    engine::Ref<::Morvane::Morvane::Soap::MVSoap> exSoap;
    std::int32_t controllerIndex = 0;  // the slot, 0 to 3

    const MVSoapControllerData& Data() const;
    engine::Transform* SoapTransform() const { return _soapTransform.get(); }

    void CreateSoap(bool addSoap, bool mergeAdd, engine::Vec3 mergePoint);
    // The knife passed on its return: rise to the next slice, or bring up a fresh one.
    void OnCutStart();
    void Clear();
    void MergeMove(engine::Vec3 position, std::function<void()> onComplete);
    void SetSpeedUpValue(float speed);

    void SubscribeEvents() override;
    void UnsubscribeEvents() override;
    void UnsubscribeSoapEvents();
    void OnSingleUseSoapSlicesCut();
    void OnSecondSoapSlicesCut();

    // Enabling takes the game manager and subscribes nothing: CreateSoap subscribes its bar.
    void OnEnable() override;
    void Start() override;

    int riseCount() const { return _riseCount; }
    int singleUseCutCount() const { return _singleUseCutCount; }
    float activeSoapRiseSpeed() const { return _activeSoapRiseSpeed; }
    const engine::Tween& riseSoapTween() const { return _riseSoapTween; }
    const engine::Tween& virtualRiseSoapTween() const { return _virtualRiseSoapTween; }
    ::Morvane::Morvane::Soap::MvReuseableSoapPiecesParent* reusableSliceParent() const {
        return _reusableSliceParent.get();
    }

  private:
    void PlaceNewSoap(bool addSoap, bool mergeAdd, engine::Vec3 mergePoint);
    void PlaceMergedSoap(engine::Vec3 mergePoint);
    void CarryMergedSoapHome();
    void OpenSlice(int index);
    void RiseSoap();
    void VirtualRiseSoap();
    // The bounce of a bar that has risen into its slot.
    void LandRisenSoap();
    void BringUpPooledSlice();
    PoolSystem::MVObjectsPool& Pool();

    engine::Ref<::Morvane::Morvane::MorvaneGameManager> _gameManager;
    engine::Ref<PoolSystem::MVObjectsPool> _pool;
    engine::Ref<engine::Transform> _soapTransform;
    engine::Ref<::Morvane::Morvane::Soap::MvReuseableSoapPiecesParent> _reusableSliceParent;
    engine::Ref<engine::Transform> _reusableSliceParentTransform;
    int _singleUseCutCount = 0;
    bool _isASingleSliceCut = false;
    bool _isReusableSliceCut = false;
    int _riseCount = 0;
    engine::Tween _riseSoapTween;
    engine::Tween _virtualRiseSoapTween;
    float _activeSoapRiseSpeed = 1;
};

}  // namespace Game::Morvane::Soap
