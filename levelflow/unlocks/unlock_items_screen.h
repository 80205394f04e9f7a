#pragma once
// The screen that presents an unlocked item: its picture and text come in with a sound, a
// burst of particles over the UI and the reveal animation; a tap on its button raises
// onTapButtonEvent, where the end-screen queue hangs the action that moves on.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/callback_list.h"
#include "platform/object.h"
#include "ui/ui_element.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class ParticleSystem;
struct Sprite;
}  // namespace engine

namespace Core::UISystem {
class VN_UIComponents_GenericText;
}

namespace BaseProject::UnlockScreenSystem {

class VN_UnlockScreenSystem_UnlockItemsScreen : public ::Core::UISystem::VN_UISystem_UIElement {
  public:
    engine::Ref<engine::Image> image;
    // Optional.
    engine::Ref<engine::Button> button;
    engine::Ref<::Core::UISystem::VN_UIComponents_GenericText> text;
    // Authored listeners, plus the end actions the unlock controllers add while it is queued.
    engine::CallbackList<> onTapButtonEvent;
    engine::Ref<engine::Animator> animator;
    std::string animationName = "DefaultAnim";
    std::vector<engine::Ref<engine::GameObject>> objectsToCloseOnShelfAnimation;
    engine::Ref<engine::ParticleSystem> unlockParticle;

    // The picture and the message; sounds UnlockItem.
    void Init(std::shared_ptr<const engine::Sprite> sprite, const std::string& message);
    // The particles, the objects of the reveal and the animator state from its start.
    void PlayAnim();
    void OnClick();

    // The end actions of the queued unlock screens: added to onTapButtonEvent at run time and
    // removed all together, the authored listeners staying.
    void AddRunTimeListener(std::function<void()> listener);
    void RemoveRunTimeListeners();
    // The next tap drops every run-time listener and switches the screen off, then runs
    // `action`: one tap, one action.
    void ConnectEndAction(std::function<void()> action);
    // An end action is connected: the screen is up for the end-screen queue.
    bool IsWaitingForTap() const { return _runTimeListeners > 0; }
    // Init, switch the screen on, PlayAnim: how both unlock controllers show an item.
    void Present(std::shared_ptr<const engine::Sprite> sprite, const std::string& message);

    void SubscribeEvents() override;
    void UnsubscribeEvents() override;

  private:
    // Its address keys the run-time listeners.
    char _runTimeKey = 0;
    int _runTimeListeners = 0;
};

}  // namespace BaseProject::UnlockScreenSystem
