/*
 * These pieces share no state: each call acts at once on its own object, the vibration singleton
 * or the rect passed in.
 */
#include "ui/widgets/small_widgets.h"

#include "feedback/vibration.h"
#include "platform/game_object.h"
#include "platform/screen.h"
#include "platform/ui/rect_transform.h"

namespace Core::UISystem {

void VN_Extras_DeactivateOnClick::OnTap() {
    gameObject()->SetActive(false);
}

void UiEndLevelAnimationControl::Vib() {
    Vibration::Instance()->Light();
}

bool VN_UI_RectTransformVisibility::IsVisibleOnScreen(const engine::RectTransform& parent) {
    float width = static_cast<float>(engine::Screen::width());
    float height = static_cast<float>(engine::Screen::height());
    for (const engine::Vec3& corner : parent.GetWorldCorners()) {
        // The edges count as inside: on a 1080-wide screen a corner at x = 1080 passes, while one
        // at 1081 fails the whole rect.
        if (corner.x < 0 || corner.x > width || corner.y < 0 || corner.y > height) {
            return false;
        }
    }
    return true;
}

}  // namespace Core::UISystem
