/*
 * Runs the adding and merging of bars in the table's slots. Start rebuilds the bars from the two
 * upgrade counts; later purchases arrive through OnUpgrade at TryAddSoap and TryMergeSoap. Both
 * raise _changeUnderWay, which keeps the two buttons off until Landed lowers it. A merge goes on
 * in steps: the bars move together, the first one's arrival calls FinishMerge, and that empties
 * the slots and creates the merged bar. _activeSoapCount drives the buttons, camera, knife and
 * triggers, so it has to be up to date before they are set.
 */
#include "economy/add_manager/mv_soap_add_and_merge_manager.h"

#include "cutting/camera/camera_manager.h"
#include "cutting/knife/knife_controller.h"
#include "cutting/knife/knife_pass_trigger_controller.h"
#include "cutting/materials/mv_material_changer_data.h"
#include "cutting/morvane_game_manager.h"
#include "cutting/soap/mv_soap_controller.h"
#include "cutting/soap/mv_soap_controller_data.h"
#include "economy/add_manager/add_manager_data.h"
#include "economy/morvane_data.h"
#include "economy/upgrade_buttons_controller.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tween_manager.h"

namespace Game::Morvane::AddManager {

using ::Morvane::UpgradeType;
using Manager = MVSoapAddAndMergeManager;

void Manager::Awake() {
    MorvaneDataSo::MaterialChangerData().CloneMaterials();
}

void Manager::SubscribeEvents() {
    // The casts check nothing, so each entry must really be of the type named here. Start reads
    // both pointers directly, so subscribing has to come first.
    _addData = static_cast<AddData*>(MorvaneDataSo::GetUpgradeDataByType(UpgradeType::Quantity));
    _mergeData = static_cast<MergeData*>(MorvaneDataSo::GetUpgradeDataByType(UpgradeType::Merge));
    _addData->OnUpgrade.AddListener(this, &Manager::TryAddSoap);
    _mergeData->OnUpgrade.AddListener(this, &Manager::TryMergeSoap);
    _knifeController = ::Morvane::Morvane::MorvaneGameManager::Instance()->knifeController;
}

void Manager::UnsubscribeEvents() {
    // Both pointers are null until SubscribeEvents has run.
    if (_addData) {
        _addData->OnUpgrade.RemoveListener(this, &Manager::TryAddSoap);
    }
    if (_mergeData) {
        _mergeData->OnUpgrade.RemoveListener(this, &Manager::TryMergeSoap);
    }
}

// A missing table and a missing level end the same way: an error in the log and nullptr, on which
// AddSoap and MergeAddSoap leave the slot as it is.
const Soap::MvSoapControllerDataSo* Manager::DataOfLevel(std::int32_t level) const {
    const Soap::MvSoapControllerDataSo* data =
        addManagerData ? addManagerData->GetMvSoapControllerData(level) : nullptr;
    if (!data) {
        engine::log::Error("ADD MANAGER: [MVSoapAddAndMergeManager] no bar settings for level " +
                           std::to_string(level));
    }
    return data;
}

// The HUD's buttons controller lives in the UI scene, built apart from the slots: the two
// are introduced here, on the first frame, when every scene of the set is awake.
void Manager::FindUpgradeButtons() {
    // One callback already set counts as connected, so neither is replaced.
    if (enableDisableAdd || enableDisableMerge) {
        return;
    }
    if (auto* controller = engine().FindObjectOfType<::Morvane::UpgradeButtonsController>()) {
        controller->ListenTo(enableDisableAdd, enableDisableMerge);
    }
}

void Manager::Start() {
    FindUpgradeButtons();
    // The knife's first loop comes into being before this frame sets the knife's path, so
    // the path replaces it: whichever first frame the engine runs first, one loop drives the
    // knife.
    if (_knifeController) {
        _knifeController->SetUpFirstLoop();
    }
    std::int32_t quantity = _addData->UpgradeCount();
    std::int32_t merges = _mergeData->UpgradeCount();
    int slots = static_cast<int>(soapSlots.size());
    // Each purchase of either kind moves the count one step round the slots. With four slots, 3
    // Quantity and 0 Merge give 3 % 4 + 1 = 4 bars; the merge that follows gives 4 % 4 + 1 = 1
    // bar, and the next Quantity purchase 2.
    int bars = slots > 0 ? (quantity + merges) % slots + 1 : 0;
    // Every rebuilt bar has the same level, one above the number of merges: after 1 merge they are
    // all level 2.
    std::int32_t level = merges + 1;
    for (int i = 0; i < bars; ++i) {
        AddSoap(soapSlots[static_cast<std::size_t>(i)], DataOfLevel(level), false);
    }
    // Comes after the loop because both calls go by the count that AddSoap has raised.
    SetCameraAndKnifeSettings(true, 0);
    RepositionSoaps(true);
}

// Without settings or a controller nothing changes: the slot stays empty and the count stays put.
// Callers can tell by slot.isFull.
void Manager::AddSoap(SoapSlot& slot, const Soap::MvSoapControllerDataSo* data, bool mergeAdd) {
    if (!data || !slot.soapController) {
        return;
    }
    slot.soapController->soapControllerData = data;
    slot.soapController->CreateSoap(true, mergeAdd, engine::Vec3{});
    slot.isFull = true;
    slot.level = data->soapControllerData.level;
    ++_activeSoapCount;
    HandleUpgradeButton();
}

std::vector<int> Manager::StandingBarLevels() const {
    std::vector<int> levels;
    for (const SoapSlot& slot : soapSlots) {
        if (slot.isFull) {
            levels.push_back(slot.level);
        }
    }
    return levels;
}

void Manager::MergeAddSoap(SoapSlot& slot, const Soap::MvSoapControllerDataSo* data,
                           engine::Vec3 mergePos) {
    if (!data || !slot.soapController) {
        return;
    }
    slot.soapController->soapControllerData = data;
    slot.soapController->CreateSoap(true, true, mergePos);
    slot.isFull = true;
    slot.level = data->soapControllerData.level;
    // Set rather than raised: ClearSlot doesn't lower the count, so it still includes the bars
    // that were merged.
    _activeSoapCount = 1;
    // The camera is left alone here; with one bar the knife and the triggers go back to the short
    // cut.
    SetCameraAndKnifeSettings(false);
    // By then the merged bar has grown and travelled home (Soap controller: 2 + 2 mergeTime).
    engine()
        .Subsystem<engine::TweenManager>()
        .DelayedCall(
            4 * data->soapControllerData.mergeTime, [this] { Landed(); }, true)
        .SetTarget(this);
}

void Manager::Landed() {
    _changeUnderWay = false;
    HandleUpgradeButton();
}

// Leaves _activeSoapCount as it is; in a merge MergeAddSoap sets it afterwards.
void Manager::ClearSlot(SoapSlot& slot) {
    slot.isFull = false;
    slot.level = 0;
    if (slot.soapController) {
        slot.soapController->Clear();
    }
}

void Manager::TryAddSoap() {
    if (soapSlots.empty() || _activeSoapCount >= static_cast<int>(soapSlots.size())) {
        // The add button is off at four bars; there is no slot for another.
        return;
    }
    // Slots fill from the front, so the count is also the index of the next free one: with 2 bars
    // standing the new one goes into slot 2, the third.
    SoapSlot& slot = soapSlots[static_cast<std::size_t>(_activeSoapCount)];
    // Until the new bar has risen into its slot nothing else is added or merged: a merge would
    // take hold of a bar still on its way.
    _changeUnderWay = true;
    // The new bar takes the first slot's level, so that four bars bought in turn can merge. The
    // flag is raised before this call because AddSoap reports to the buttons, which would
    // otherwise stay on.
    AddSoap(slot, DataOfLevel(soapSlots[0].level), false);
    SetCameraAndKnifeSettings(true);
    RepositionSoaps(false);
    engine()
        .Subsystem<engine::TweenManager>()
        .DelayedCall(Soap::MVSoapController::kAddRiseTime, [this] { Landed(); })
        .SetTarget(this);
    // When AddSoap had no settings or controller the slot isn't full, and no bar is announced.
    if (slot.isFull && slot.soapController) {
        BarAdded.Invoke(slot.soapController->transform()->position());
    }
}

bool Manager::CheckMergeOption(std::vector<int>& out) const {
    out.clear();
    int full = 0;
    for (const SoapSlot& slot : soapSlots) {
        full += slot.isFull ? 1 : 0;
    }
    if (full < kMergeCount) {
        return false;
    }
    // Levels are tried from the lowest up, and MaxLevel itself is left out: bars of level 4 have
    // nothing to merge into.
    for (std::int32_t level = 1; level < MaxLevel; ++level) {
        out.clear();
        for (std::size_t i = 0; i < soapSlots.size(); ++i) {
            if (soapSlots[i].isFull && soapSlots[i].level == level) {
                out.push_back(static_cast<int>(i));
            }
        }
        if (static_cast<int>(out.size()) >= kMergeCount) {
            return true;
        }
    }
    out.clear();
    return false;
}

// Averages only the slots that have a controller, so a missing one doesn't pull the point aside.
engine::Vec3 Manager::MiddlePointFinder(const std::vector<int>& slots) const {
    engine::Vec3 sum;
    int count = 0;
    for (int i : slots) {
        if (const auto& controller = soapSlots[static_cast<std::size_t>(i)].soapController) {
            sum += controller->transform()->position();
            ++count;
        }
    }
    return count > 0 ? sum / static_cast<float>(count) : sum;
}

void Manager::TryMergeSoap() {
    std::vector<int> set;
    if (CheckMergeOption(set)) {
        // The four bars count as standing until they have merged, and the merged bar is on its
        // way home after that: no purchase of either kind until it has landed.
        _changeUnderWay = true;
        HandleUpgradeButton();
        Merge(set);
    }
}

void Manager::Merge(const std::vector<int>& set) {
    SoapSlot& first = soapSlots[static_cast<std::size_t>(set.front())];
    // The next level is noted on the first slot before the bars move; FinishMerge picks it up from
    // there. Four bars of level 2 make this 3.
    first.level += 1;
    engine::Vec3 mergePoint = MiddlePointFinder(set);
    if (!first.soapController) {
        FinishMerge(set, mergePoint);  // no bar moves to say when it arrives
        return;
    }
    // The arrival may come after this manager is gone, so it holds a reference it can test instead
    // of a bare this.
    engine::Ref<Manager> self(this);
    for (int i : set) {
        SoapSlot& slot = soapSlots[static_cast<std::size_t>(i)];
        if (!slot.soapController) {
            continue;
        }
        std::function<void()> arrival;
        // Only the first bar reports its arrival, so FinishMerge runs once for the whole set and
        // not once per bar. The set is copied because the caller's list is gone by then.
        if (i == set.front()) {
            arrival = [self, set, mergePoint] {
                if (self) {
                    self->FinishMerge(set, mergePoint);
                }
            };
        }
        slot.soapController->MergeMove(mergePoint, std::move(arrival));
    }
}

void Manager::FinishMerge(std::vector<int> set, engine::Vec3 mergePoint) {
    SoapSlot& first = soapSlots[static_cast<std::size_t>(set.front())];
    // Read before the loop, since ClearSlot sets the first slot's level to 0 along with the
    // others.
    std::int32_t nextLevel = first.level;
    for (int i : set) {
        ClearSlot(soapSlots[static_cast<std::size_t>(i)]);
    }
    const Soap::MvSoapControllerDataSo* data = DataOfLevel(nextLevel);
    MergeAddSoap(first, data, mergePoint);
    HandleUpgradeButton();
    // MergeAddSoap returned early in this case and scheduled no Landed; without this call both
    // buttons would stay off.
    if (!data || !first.soapController) {
        Landed();  // no bar to wait for
    }
    MergeFinished.Invoke(mergePoint);
}

void Manager::HandleUpgradeButton() {
    bool settled = !_changeUnderWay;
    if (enableDisableAdd) {
        // Once settled, 3 bars allow only an add and 4 bars only a merge.
        enableDisableAdd(settled && _activeSoapCount != kMergeCount);
    }
    if (enableDisableMerge) {
        enableDisableMerge(settled && _activeSoapCount == kMergeCount);
    }
}

void Manager::SetCameraAndKnifeSettings(bool changeCamera, float blendTime) {
    // From three bars on, the knife takes the long path and the pass triggers get the opposite
    // setting. The camera has its own steps: up to one bar, two, and more.
    bool longCut = _activeSoapCount >= 3;
    if (changeCamera) {
        Core::CameraCode code = _activeSoapCount <= 1   ? Core::CameraCode::Main
                                : _activeSoapCount == 2 ? Core::CameraCode::Dual
                                                        : Core::CameraCode::Quad;
        Core::VN_CameraSystem_CameraManager::Instance()->ChangeCamera(code, blendTime);
    }
    if (auto* knife = _knifeController.get()) {
        knife->SetKnifeDestination(longCut);
        // With fewer than two bars the knife's look isn't touched, so nothing here switches it
        // back.
        if (_activeSoapCount >= 2) {
            knife->SetKnifeGfx(true);
        }
    }
    if (auto* triggers = knifePassTriggerController.get()) {
        triggers->SetKnifePassTriggers(!longCut);
    }
}

// Only the third slot ever moves: to the middle place with exactly three bars, to its own with
// four. Below three it is left where it is. On load it jumps there at once; after a purchase it
// slides.
void Manager::RepositionSoaps(bool fromLoad) {
    if (_activeSoapCount < 3 || soapSlots.size() < 3 || !soapSlots[2].soapController) {
        return;
    }
    engine::Vec3 target =
        _activeSoapCount == 3 ? thirdSlotMiddlePosition : thirdSlotInitialPosition;
    engine::Transform& third = *soapSlots[2].soapController->transform();
    if (fromLoad) {
        third.set_position(target);
    } else {
        engine::TweenPosition(third, target, kThirdSlotMoveTime);
    }
}

}  // namespace Game::Morvane::AddManager
