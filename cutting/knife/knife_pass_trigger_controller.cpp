/*
 * Sets both trigger lists on every call, whatever their state before, so repeating a call is
 * harmless.
 */
#include "cutting/knife/knife_pass_trigger_controller.h"

#include "platform/debug.h"

namespace Game::Morvane::AddManager {

void KnifePassTriggerController::SetKnifePassTriggers(bool isShort) {
    DebugHelper::Log("blue",
                     std::string("SetKnifePassTriggers isShort: ") + (isShort ? "True" : "False"));
    for (const auto& trigger : _knifeShortPassTriggers) {
        // Unset entries are skipped, so a gap in the authored list does not stop the rest from
        // switching.
        if (trigger) {
            trigger->SetActive(isShort);
        }
    }
    for (const auto& trigger : _knifeLongPassTriggers) {
        if (trigger) {
            trigger->SetActive(!isShort);
        }
    }
}

}  // namespace Game::Morvane::AddManager
