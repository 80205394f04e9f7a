#pragma once
// Request records: the sender makes one, passes it with the send and reads the answer that a
// handler filled in as soon as Send returns. Unanswered, a field keeps its initial value.

namespace Core::UISystem {
class VN_UISystem_UIElement;
}

namespace Core::Events {

struct RequestCoinEventArgs {
    // The money balance, filled by the coin manager.
    int numberOfCoins = 0;
};

struct ProgressionStatusEventArgs {
    // The current level index, filled by the progression manager.
    int levelIndex = 0;
};

struct UIElementEventArgs {
    // The element found under the requested id, filled by the UI manager; valid for the
    // caller's step only.
    UISystem::VN_UISystem_UIElement* uiElement = nullptr;
};

}  // namespace Core::Events
