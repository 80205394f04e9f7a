#pragma once
// Owns the table's four slots: rebuilds their bars from the Quantity and Merge counts when the
// scene starts, adds a bar on each Quantity purchase, merges four bars of one level into one
// of the next on a Merge purchase, and fits the camera, the knife's path and look and the
// pass triggers to the number of bars. It tells the upgrade buttons what can be bought.
#include <cstdint>
#include <functional>
#include <vector>

#include "economy/add_manager/soap_slot.h"
#include "foundation/events/event_listener.h"
#include "platform/callback_list.h"
#include "platform/math.h"
#include "platform/object.h"

namespace Morvane::Morvane::Knife {
class KnifeController;
}

namespace Game::Morvane {
class AddData;
class MergeData;
namespace Soap {
class MvSoapControllerDataSo;
}
}  // namespace Game::Morvane

namespace Game::Morvane::AddManager {

class AddManagerDataSO;
class KnifePassTriggerController;

class MVSoapAddAndMergeManager : public Core::VN_EventSystem_EventListener {
  public:
    static constexpr std::int32_t MaxLevel = 4;
    // Bars needed for a merge, and slots on the table.
    static constexpr int kMergeCount = 4;
    static constexpr float kCameraBlendTime = 1;
    static constexpr float kThirdSlotMoveTime = 0.5f;

    // A bought bar stood up in its slot, and a merge's new bar rose, at these world points
    // (rebuilding the table when the scene starts tells neither).
    inline static engine::CallbackList<engine::Vec3> BarAdded;
    inline static engine::CallbackList<engine::Vec3> MergeFinished;

    std::function<void(bool)> enableDisableAdd;    // may Quantity be bought?
    std::function<void(bool)> enableDisableMerge;  // may Merge be bought?
    std::vector<SoapSlot> soapSlots;               // the four slots, in order
    const AddManagerDataSO* addManagerData = nullptr;
    engine::Ref<KnifePassTriggerController> knifePassTriggerController;
    engine::Vec3 thirdSlotInitialPosition;  // world: the third slot's own place
    engine::Vec3 thirdSlotMiddlePosition;   // world: between the third and fourth slots

    int activeSoapCount() const { return _activeSoapCount; }
    // The levels of the bars standing, slot by slot.
    std::vector<int> StandingBarLevels() const;

    void TryAddSoap();
    void TryMergeSoap();
    void AddSoap(SoapSlot& slot, const Soap::MvSoapControllerDataSo* data, bool mergeAdd);
    void MergeAddSoap(SoapSlot& slot, const Soap::MvSoapControllerDataSo* data,
                      engine::Vec3 mergePos);
    void ClearSlot(SoapSlot& slot);
    // The indices of four or more full slots of the lowest level (1 to 3) that has that many;
    // false when no merge is possible.
    bool CheckMergeOption(std::vector<int>& out) const;
    engine::Vec3 MiddlePointFinder(const std::vector<int>& slots) const;
    // Tells the buttons whether a bar can be added and whether bars can be merged: neither
    // while an add or a merge is under way.
    void HandleUpgradeButton();
    // An add or a merge is under way: from the purchase until its bar has landed.
    bool changeUnderWay() const { return _changeUnderWay; }
    // A save read at start-up cuts straight to its framing (blendTime 0): no sweep in from
    // the one-bar view.
    void SetCameraAndKnifeSettings(bool changeCamera, float blendTime = kCameraBlendTime);
    void RepositionSoaps(bool fromLoad);

    void SubscribeEvents() override;
    void UnsubscribeEvents() override;
    void Awake() override;
    // Rebuilds the slots from the saved counts.
    void Start() override;
    // Hands the word slots to the HUD's buttons controller when nothing holds them yet.
    void FindUpgradeButtons();

  private:
    const Soap::MvSoapControllerDataSo* DataOfLevel(std::int32_t level) const;
    void Merge(const std::vector<int>& set);
    void FinishMerge(std::vector<int> set, engine::Vec3 mergePoint);
    // The bar of the add or merge under way is in its place.
    void Landed();

    engine::Ref<::Morvane::Morvane::Knife::KnifeController> _knifeController;
    AddData* _addData = nullptr;
    MergeData* _mergeData = nullptr;
    int _activeSoapCount = 0;
    bool _changeUnderWay = false;
};

}  // namespace Game::Morvane::AddManager
