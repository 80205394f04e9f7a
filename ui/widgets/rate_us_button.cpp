/*
 * Sends the rating request first, because Destroy then removes the object this button sits on.
 */
#include "ui/widgets/rate_us_button.h"

#include "platform/engine.h"
#include "sdk/analytics/analytics_manager.h"

namespace Core::UISystem {

void VN_UI_RateUsButton::OnClick() {
    BaseProject::SDK::VN_Analytics_Manager::Instance()->RateUs();
    engine().Destroy(gameObject());
}

}  // namespace Core::UISystem
