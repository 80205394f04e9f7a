/*
 * Moves a bar towards the next item and later presents that item's screen. HandleUnlock has to run
 * before the win's progression step: it fixes the bar, the item and the target share, then
 * schedules Init, which expects the step to be made and starts the movement. Init, the fill event
 * and ShowEndScreen all work on the _currentData chosen earlier, so they stay with that item
 * although the progression has moved on. Offsets count from the live progression, so one level has
 * a different offset on either side of the step.
 */
#include "levelflow/unlocks/unlock_screen_controller_with_loading_data.h"

#include <cmath>

#include "feedback/audio_manager.h"
#include "feedback/sound.h"
#include "foundation/progression/progression_manager.h"
#include "levelflow/unlocks/unlock_items_screen.h"
#include "platform/debug.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/tween/tween_manager.h"
#include "platform/ui/image.h"
#include "sdk/abtest/level_funnel_manager.h"
#include "ui/bars/progress_bar.h"

namespace BaseProject::UnlockScreenSystem {

namespace {

using ::Core::UISystem::VN_UIComponents_ProgressBarFillData;

constexpr float kBarSoundSpacing = 0.12f;
constexpr int kBarSoundRepeats = 10;

// Read afresh on each call: before the win's step the level just won is offset 0, after it the
// same level is offset -1.
int Progression() {
    return ::Core::VN_ProgressionSystem_ProgressionManager::CurrentCoreProgression();
}

void PlayBarSound() {
    if (!::Core::VN_Audio_Manager::IsNull()) {
        ::Core::VN_Audio_Manager::Instance()->PlaySound(::Core::Sound::UiEndLevelScreenUnlockBar);
    }
}

// Compares within a tolerance instead of exactly, as the ratio is a float: 1.0 passes, 0.98 is
// 0.02 away and fails.
bool IsWhole(float ratio) {
    return std::fabs(ratio - 1.0f) < 0.01f;
}

}  // namespace

// The run is half-open: from 3 with howManyLevels 3 holds levels 3, 4 and 5, while level 6 needs
// another item. Where runs overlap, the earlier table entry wins. The caller gets a copy.
std::optional<VN_UnlockScreenSystem_UnlockScreenWithLoadingData>
VN_UnlockScreenSystem_UnlockScreenControllerWithLoadingData::GetCurrentItemData(int offset) const {
    const auto& items =
        ABTest::VN_ABTest_LevelFunnelManager::GetCurrentLevelFunnel().unlockItemsDataHolder;
    const int level = Progression() + offset;
    for (const VN_UnlockScreenSystem_UnlockScreenWithLoadingData& item : items->unlockItemsData) {
        if (item.from <= level && level < item.from + item.howManyLevels) {
            return item;
        }
    }
    return std::nullopt;
}

// Asks the item held in _currentData, not the one the offset would look up, so an index past its
// run still gives 1. Without an item the share is 0.
float VN_UnlockScreenSystem_UnlockScreenControllerWithLoadingData::GetCurrentPercentageRatio(
    int offset) const {
    const int index = offset + Progression() + 1;
    if (index < 0 || !_currentData) {
        return 0;
    }
    return static_cast<float>(_currentData->GetCurrentPercent(index)) / 100.0f;
}

// Not const because an empty _currentData is filled here and then kept; a later call with another
// offset still asks about that item. With from 3 over 3 levels and progression 5, offset 0 gives
// index 6, 100 percent, hence true.
bool VN_UnlockScreenSystem_UnlockScreenControllerWithLoadingData::IsUnlockedInLevel(int offset) {
    if (!_currentData) {
        _currentData = GetCurrentItemData(offset);
        if (!_currentData) {
            return false;
        }
    }
    return IsWhole(GetCurrentPercentageRatio(offset));
}

// If none of the bars is active, progressBar and targetImage keep their earlier values.
void VN_UnlockScreenSystem_UnlockScreenControllerWithLoadingData::UseActiveBar() {
    for (const ProgressBarInLevel& candidate : progressBars) {
        if (candidate.progressBar && candidate.progressBar->gameObject()->activeInHierarchy()) {
            progressBar = candidate.progressBar;
            targetImage = candidate.fillImage;
            return;
        }
    }
}

void VN_UnlockScreenSystem_UnlockScreenControllerWithLoadingData::SetBarActive(bool active) {
    if (progressBar) {
        progressBar->gameObject()->SetActive(active);
    }
}

// Needs _currentData to be set; both callers check it first.
void VN_UnlockScreenSystem_UnlockScreenControllerWithLoadingData::ShowFillPicture() {
    if (targetImage && pictures) {
        targetImage->set_sprite(pictures(_currentData->fillSprite));
    }
}

void VN_UnlockScreenSystem_UnlockScreenControllerWithLoadingData::HandleUnlock() {
    // Picked before SetBarActive can run: the choice depends on which bar is active, and a bar
    // already hidden would be passed over.
    UseActiveBar();
    _currentData = GetCurrentItemData(0);
    if (_currentData && progressBar && !progressBar->fillData.empty()) {
        VN_UIComponents_ProgressBarFillData& fill = progressBar->fillData[0];
        // With progression 4 and an item from 3 over 3 levels, -1 gives index 4, 34 percent: the
        // share before this win.
        fill.SetDirectly(GetCurrentPercentageRatio(-1));
        // Removed first, so a repeated call leaves one listener.
        fill.FillEvent.RemoveListener(
            this, &VN_UnlockScreenSystem_UnlockScreenControllerWithLoadingData::OnProgressBarFill);
        fill.FillEvent.AddListener(
            this, &VN_UnlockScreenSystem_UnlockScreenControllerWithLoadingData::OnProgressBarFill);
        ShowFillPicture();
        // Stored now because offset 0 will mean one level further once the step is made. In the
        // same example it is index 5, 67 percent.
        targetPercent = GetCurrentPercentageRatio(0);
    } else if (!_currentData) {
        SetBarActive(false);
    }
    // Targeted at this controller: if the level's scenes go first, so does the wait.
    engine()
        .Subsystem<engine::TweenManager>()
        .DelayedCall(
            delay, [this] { Init(); }, true)
        .SetTarget(this);
}

void VN_UnlockScreenSystem_UnlockScreenControllerWithLoadingData::Init() {
    // Hidden until its turn, but not under the player's finger: a queue that reached it before
    // the delay was over is waiting for its tap.
    if (unlockItemsScreen && !unlockItemsScreen->IsWaitingForTap()) {
        unlockItemsScreen->gameObject()->SetActive(false);
    }
    if (!_currentData) {
        SetBarActive(false);
        return;
    }
    SetBarActive(true);
    if (progressBar && !progressBar->fillData.empty()) {
        // The step has been made by now: -2 is again the level just won.
        progressBar->fillData[0].SetDirectly(GetCurrentPercentageRatio(-2));
        ShowFillPicture();
        progressBar->SetRatio(targetPercent, 0);
    }
    // One sound now and ten more at 0.12 second steps, the last about 1.2 seconds in.
    PlayBarSound();
    engine()
        .Subsystem<engine::TweenManager>()
        .DelayedCall(
            kBarSoundSpacing, [] { PlayBarSound(); }, true)
        .SetLoops(kBarSoundRepeats)
        .SetTarget(this);
}

void VN_UnlockScreenSystem_UnlockScreenControllerWithLoadingData::OnProgressBarFill(
    VN_UIComponents_ProgressBarFillData& /*fill*/) {
    for (const engine::Ref<engine::GameObject>& object : activateEffectObject) {
        if (object) {
            object->SetActive(true);
        }
    }
    if (unlockItemsScreen && IsWhole(GetCurrentPercentageRatio(0))) {
        Debug::Log("Opened with");
    }
}

void VN_UnlockScreenSystem_UnlockScreenControllerWithLoadingData::ShowEndScreen() {
    if (!unlockItemsScreen || !_currentData) {
        Debug::LogError("UNLOCKS: [" + gameObject()->name() +
                        "] an unlock screen was queued without its screen or item");
        return;
    }
    const VN_UnlockScreenSystem_UnlockScreenData& data = _currentData->unlockScreenData;
    // Without a look-up the screen is still presented, with its text and a null picture.
    unlockItemsScreen->Present(pictures ? pictures(data.unlockSprite) : nullptr, data.unlockText);
}

// The action is handed on to the items screen; this controller keeps no copy.
void VN_UnlockScreenSystem_UnlockScreenControllerWithLoadingData::ConnectEndAction(
    UI::EndScreensManagement::VN_UI_EndAction action) {
    if (unlockItemsScreen) {
        unlockItemsScreen->ConnectEndAction(std::move(action.call));
    }
}

}  // namespace BaseProject::UnlockScreenSystem
