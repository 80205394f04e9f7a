#pragma once
// The knife's contact side: on the cut it stands at its cutting angle with its cutting
// collider on and detaches every soap piece it touches; on the return it stands at its
// clearing angle, cuts nothing, and lets the slots' pass triggers see it go by.
#include <vector>

#include "cutting/knife/mv_knife_data.h"
#include "foundation/events/event_listener.h"
#include "platform/math.h"
#include "platform/object.h"
#include "platform/physics/collider.h"

namespace Morvane::Morvane::Knife {

class KnifeController;
}  // namespace Morvane::Morvane::Knife

namespace Morvane::Morvane::Soap {
class MVSoapPiecesParentBase;
}  // namespace Morvane::Morvane::Soap

namespace Morvane::Morvane::Knife {

class MVKnife : public Core::VN_EventSystem_EventListener {
  public:
    const MVKnifeDataSO* knifeDataSO = nullptr;
    engine::Ref<engine::Collider> verticalCollider;    // on during the return
    engine::Ref<engine::Collider> horizontalCollider;  // on during the cut
    // The overlap box: its centre's offset from the knife and its half-extents.
    engine::Vec3 centerOffset;
    engine::Vec3 knifeScale{0.5f, 0.5f, 0.5f};
    // Also cut by an overlap query every frame.
    bool usePhysicsOverlapBox = false;
    // The full local scale of verticalCollider.
    engine::Vec3 verticalColliderScale = engine::Vec3::One();

    const MVKnifeData& Data() const;
    bool IsKnifeCutting() const { return _isKnifeCutting; }
    const engine::Ref<engine::Collider>& knifeTriggerCollider() const {
        return _knifeTriggerCollider;
    }
    // Given by the knife controller when it is created; an enabled knife subscribes at once.
    void SetKnifeController(KnifeController* controller);

    void SetKnifeForCutting();
    void SetKnifeForClearing();
    void SetCutCollider();
    void SetClearCollider();
    void SetKnifeAngle(engine::Quat rotation);

    void SubscribeEvents() override;
    void UnsubscribeEvents() override;
    void Awake() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

  private:
    // Cuts `collider` when its parent carries a soap pieces parent.
    void CutThroughParent(engine::Collider& collider);
    // The parent's soap pieces parent, as GetComponent finds it. A cut meets the pieces of a
    // few slices one after another, so the last slice found is asked first.
    Soap::MVSoapPiecesParentBase* PiecesParentOf(engine::GameObject& parent);

    engine::Ref<engine::Collider> _knifeTriggerCollider;
    engine::Ref<KnifeController> _knifeController;
    bool _isKnifeCutting = true;
    bool _subscribed = false;
    std::vector<engine::Collider*> _overlaps;  // reused by the overlap query
    engine::Ref<Soap::MVSoapPiecesParentBase> _lastPiecesParent;
};

}  // namespace Morvane::Morvane::Knife
