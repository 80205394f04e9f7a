#pragma once
// The item earned over a run of levels: on the win screen a bar fills from the share of the
// run done before the level to the share done with it, and when the run is complete the
// item's unlock screen joins the end-screen queue. Lives in the level's UI scene; what it
// waits for dies with it.

#include <optional>
#include <string_view>
#include <vector>

#include "foundation/singleton.h"
#include "levelflow/end_screens/end_screen.h"
#include "levelflow/unlocks/progress_bar_in_level.h"
#include "levelflow/unlocks/unlock_pictures.h"
#include "levelflow/unlocks/unlock_tables.h"
#include "platform/object.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace Core::UISystem {
class VN_UIComponents_ProgressBarFillData;
}

namespace BaseProject::UnlockScreenSystem {

class VN_UnlockScreenSystem_UnlockItemsScreen;

class VN_UnlockScreenSystem_UnlockScreenControllerWithLoadingData
    : public ::Core::VN_Patterns_SingletonMono<
          VN_UnlockScreenSystem_UnlockScreenControllerWithLoadingData>,
      public UI::EndScreensManagement::VN_UI_IEndScreen {
  public:
    static constexpr std::string_view kFullTypeName =
        "BaseProject.UnlockScreenSystem.VN_UnlockScreenSystem_"
        "UnlockScreenControllerWithLoadingData";

    engine::Ref<engine::Image> targetImage;
    engine::Ref<::Core::UISystem::VN_UIComponents_ProgressBar> progressBar;
    std::vector<ProgressBarInLevel> progressBars;
    engine::Ref<VN_UnlockScreenSystem_UnlockItemsScreen> unlockItemsScreen;
    std::vector<engine::Ref<engine::GameObject>> activateEffectObject;
    // Real-time seconds between the win screen opening and the bar moving.
    float delay = 0.5f;
    // The share, 0..1, the bar fills to.
    float targetPercent = 0;
    UnlockPictures pictures;

    // Offsets are from the progression of the core last loaded, read at each call.
    // The first item whose run holds progression + offset, or none.
    std::optional<VN_UnlockScreenSystem_UnlockScreenWithLoadingData> GetCurrentItemData(
        int offset) const;
    // The current item's share at level index progression + offset + 1, 0..1.
    float GetCurrentPercentageRatio(int offset) const;
    // Whether the current item (taken now when there is none) is at 100 percent.
    bool IsUnlockedInLevel(int offset);
    const std::optional<VN_UnlockScreenSystem_UnlockScreenWithLoadingData>& currentData() const {
        return _currentData;
    }

    // When the win screen opens, before the win's progression step: picks the bar and the
    // item, shows the share done so far and waits `delay` for Init.
    void HandleUnlock();
    // After the step: the bar moves to the new share, with the bar sound 11 times.
    void Init();
    void ShowEndScreen() override;
    void ConnectEndAction(UI::EndScreensManagement::VN_UI_EndAction action) override;

  private:
    void UseActiveBar();
    void SetBarActive(bool active);
    void ShowFillPicture();
    void OnProgressBarFill(::Core::UISystem::VN_UIComponents_ProgressBarFillData& fill);

    std::optional<VN_UnlockScreenSystem_UnlockScreenWithLoadingData> _currentData;
};

}  // namespace BaseProject::UnlockScreenSystem
