#pragma once
// One of the bars an end screen may carry to show an item being earned; the unlock controller
// uses the first whose bar is active in the scene.

#include "platform/object.h"

namespace engine {
class Image;
}

namespace Core::UISystem {
class VN_UIComponents_ProgressBar;
}

namespace BaseProject::UnlockScreenSystem {

struct ProgressBarInLevel {
    engine::Ref<::Core::UISystem::VN_UIComponents_ProgressBar> progressBar;
    // Shows the item's fill picture.
    engine::Ref<engine::Image> fillImage;
};

}  // namespace BaseProject::UnlockScreenSystem
