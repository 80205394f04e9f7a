/*
 * Combines the canvas groups at and above an object into one effect, and keeps the tints of
 * buttons in step with it. Inherited walks up the tree on each request and caches nothing, so the
 * changes here that can alter interactability also push a refresh to the buttons below.
 */
#include "platform/ui/canvas_group.h"

#include "platform/game_object.h"
#include "platform/ui/button.h"

namespace engine {

CanvasGroup::Effect CanvasGroup::Inherited(const GameObject& object) {
    Effect effect;
    for (const GameObject* o = &object; o; o = o->parent()) {
        bool stop = false;
        for (CanvasGroup* group : o->GetComponents<CanvasGroup>()) {
            if (!group->enabled()) {
                continue;
            }
            effect.alpha *= group->_alpha;
            effect.interactable = effect.interactable && group->_interactable;
            effect.blocksRaycasts = effect.blocksRaycasts && group->_blocksRaycasts;
            stop = stop || group->_ignoreParentGroups;
        }
        // Tested after the whole object is done, so the ignoring group and others beside it still
        // count. Nested alphas of 0.5 and 0.5 give 0.25.
        if (stop) {
            break;
        }
    }
    return effect;
}

void CanvasGroup::set_interactable(bool value) {
    _interactable = value;
    RefreshButtonsBelow();
}

void CanvasGroup::set_ignoreParentGroups(bool value) {
    _ignoreParentGroups = value;
    RefreshButtonsBelow();
}

void CanvasGroup::OnEnable() {
    RefreshButtonsBelow();
}

void CanvasGroup::OnDisable() {
    RefreshButtonsBelow();
}

void CanvasGroup::RefreshButtonsBelow() {
    // Buttons tint by their state; telling them here spares every button a look up the
    // tree each frame.
    for (Button* button : gameObject()->GetComponentsInChildren<Button>()) {
        button->RefreshState();
    }
}

}  // namespace engine
