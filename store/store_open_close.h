#pragma once
// The buttons that enter and leave the store. Whether the store is open is read from the core
// the scene loader has loaded, so entering or leaving by any other way cannot leave a toggle
// doing the opposite of what it shows.

#include <vector>

#include "foundation/events/event_listener.h"
#include "platform/game_object.h"
#include "platform/object.h"
#include "platform/render/animator.h"
#include "platform/ui/button.h"
#include "ui/ui_button.h"

namespace BaseProject::StoreSystem {

// How long the items wait before they switch, in game seconds.
inline constexpr float kStoreSwitchSeconds = 1;

// The toggle: closes the store when it is open, opens it otherwise.
class OpenCloseStoreButton : public ::Core::UISystem::VN_UIComponents_UIButton {
  public:
    std::vector<engine::Ref<engine::GameObject>> itemsToClose;
    std::vector<engine::Ref<engine::GameObject>> itemsToOpen;

    void OnClick() override;
    void OpenStore();
    void CloseStore();

  private:
    void SwitchItems(bool isActive);
};

// The same with an open and a close button of its own, each shown while it makes sense.
class StoreOpenCloseController : public ::Core::VN_EventSystem_EventListener {
  public:
    engine::Ref<engine::Button> openButton;
    engine::Ref<engine::Button> closeButton;
    std::vector<engine::Ref<engine::GameObject>> itemsToClose;
    std::vector<engine::Ref<engine::GameObject>> itemsToOpen;

    void OnClick();
    void OpenStore();
    void CloseStore();
    void SetStoreActive(bool isActive);

    void OnEnable() override;
    void OnDisable() override;

  private:
    void Switch(bool isActive);
};

// The invitation on the game's screen: draws attention while something in the store is
// affordable; a tap opens the store.
class StoreOpener : public ::Core::UISystem::VN_UIComponents_UIButton {
  public:
    engine::Ref<engine::Animator> animator;
    // Shown while something is affordable (a badge), beside the animation.
    std::vector<engine::Ref<engine::GameObject>> attentionItems;

    static bool checkIfWeCanBuySomethingFromTheStore();
    // Whether the invitation draws attention now.
    bool IsInviting() const { return _inviting; }
    // Judged on the first frame and again whenever the money counters change, so money earned
    // while cutting lights the invitation up.
    void Refresh();
    void Start() override;
    void OnClick() override;
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;

  private:
    bool _inviting = false;
};

// Leaves the store for the current level.
class StoreCloser : public ::Core::UISystem::VN_UIComponents_UIButton {
  public:
    void OnClick() override;
};

}  // namespace BaseProject::StoreSystem
