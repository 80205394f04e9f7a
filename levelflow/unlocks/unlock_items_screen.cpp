/*
 * Shows an unlocked item and waits for one tap. Present fills in the picture and text, switches
 * the screen on and starts the reveal. A tap passes from the button through OnClick to
 * onTapButtonEvent, which holds authored and run-time listeners side by side. An end action
 * connected there first clears the run-time listeners and hides the screen, then moves on.
 */
#include "levelflow/unlocks/unlock_items_screen.h"

#include "feedback/audio_manager.h"
#include "feedback/sound.h"
#include "platform/game_object.h"
#include "platform/render/animator.h"
#include "platform/render/particle_system.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "ui/generic_text.h"

namespace BaseProject::UnlockScreenSystem {

void VN_UnlockScreenSystem_UnlockItemsScreen::Init(std::shared_ptr<const engine::Sprite> sprite,
                                                   const std::string& message) {
    if (image) {
        image->set_sprite(std::move(sprite));
    }
    if (text) {
        text->SetText(message);
    }
    if (!::Core::VN_Audio_Manager::IsNull()) {
        ::Core::VN_Audio_Manager::Instance()->PlaySound(::Core::Sound::UnlockItem);
    }
}

void VN_UnlockScreenSystem_UnlockItemsScreen::PlayAnim() {
    if (unlockParticle) {
        unlockParticle->Play();
    }
    // Whatever their name suggests, these objects are switched on here.
    for (const engine::Ref<engine::GameObject>& object : objectsToCloseOnShelfAnimation) {
        if (object) {
            object->SetActive(true);
        }
    }
    if (animator) {
        // The final 0 starts the animation over, so a screen shown again replays its reveal.
        animator->Play(animationName, -1, 0);
    }
}

void VN_UnlockScreenSystem_UnlockItemsScreen::OnClick() {
    onTapButtonEvent.Invoke();
}

void VN_UnlockScreenSystem_UnlockItemsScreen::AddRunTimeListener(std::function<void()> listener) {
    onTapButtonEvent.AddListener(std::move(listener), &_runTimeKey);
    // Counts additions: two connected actions make 2, and one removal brings it back to 0.
    ++_runTimeListeners;
}

void VN_UnlockScreenSystem_UnlockItemsScreen::RemoveRunTimeListeners() {
    // Repeats until a pass removes nothing, starting one above the count so that the first pass
    // runs. With one authored and two run-time listeners, and one removed per call, the count goes
    // 3, 2, 1; the next pass leaves 1 and the loop ends.
    for (std::size_t before = onTapButtonEvent.count() + 1; onTapButtonEvent.count() < before;) {
        before = onTapButtonEvent.count();
        onTapButtonEvent.RemoveListener(&_runTimeKey);
    }
    _runTimeListeners = 0;
}

void VN_UnlockScreenSystem_UnlockItemsScreen::ConnectEndAction(std::function<void()> action) {
    AddRunTimeListener([this, action = std::move(action)] {
        // The action is copied out first: removing the listeners frees this closure.
        std::function<void()> run = action;
        // Cleared before the action runs, so an end action it connects for the next unlock is
        // kept.
        RemoveRunTimeListeners();
        // Down before the queue goes on: the next unlock brings it up again with its own
        // reveal, and no other screen opens over a finished one.
        gameObject()->SetActive(false);
        run();
    });
}

void VN_UnlockScreenSystem_UnlockItemsScreen::Present(std::shared_ptr<const engine::Sprite> sprite,
                                                      const std::string& message) {
    // Comes before the switch-on, so the screen never appears with the previous item's picture or
    // text.
    Init(std::move(sprite), message);
    gameObject()->SetActive(true);
    PlayAnim();
}

void VN_UnlockScreenSystem_UnlockItemsScreen::SubscribeEvents() {
    VN_UISystem_UIElement::SubscribeEvents();
    if (button) {
        button->onClick.AddListener(this, &VN_UnlockScreenSystem_UnlockItemsScreen::OnClick);
    }
}

void VN_UnlockScreenSystem_UnlockItemsScreen::UnsubscribeEvents() {
    if (button) {
        button->onClick.RemoveListener(this, &VN_UnlockScreenSystem_UnlockItemsScreen::OnClick);
    }
    VN_UISystem_UIElement::UnsubscribeEvents();
}

}  // namespace BaseProject::UnlockScreenSystem
