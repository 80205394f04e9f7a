/*
 * Keeps a screen's list of end actions free of repeats by owner and runs them when the player is
 * done.
 */
#include "levelflow/end_screens/end_actions.h"

#include <algorithm>

#include "feedback/vibration.h"

namespace BaseProject::UI::EndScreensManagement {

void ConnectOnce(std::vector<VN_UI_EndAction>& actions, VN_UI_EndAction action) {
    // SameAs is false for a null owner, so an action without one is appended however often it is
    // connected.
    bool connected = std::any_of(actions.begin(), actions.end(),
                                 [&](const VN_UI_EndAction& a) { return a.SameAs(action); });
    if (!connected) {
        actions.push_back(std::move(action));
    }
}

void RunEndActions(const std::vector<VN_UI_EndAction>& actions) {
    if (actions.empty()) {
        return;
    }
    // The buzz is skipped when there is no vibration manager; the actions still run.
    if (!Vibration::IsNull()) {
        Vibration::Instance()->Selection();
    }
    std::vector<VN_UI_EndAction> running = actions;
    for (const VN_UI_EndAction& action : running) {
        action.call();
    }
}

}  // namespace BaseProject::UI::EndScreensManagement
