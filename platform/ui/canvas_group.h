#pragma once
// Fades and locks a whole UI subtree: its alpha multiplies the alpha of every graphic below it,
// and it can make everything below it non-interactable or let the pointer pass through. Groups
// nest: the effects multiply down the hierarchy until a group that ignores its parents.

#include "platform/component.h"
#include "platform/math.h"

namespace engine {

class GameObject;

class CanvasGroup : public Component {
  public:
    float alpha() const { return _alpha; }
    void set_alpha(float value) { _alpha = Clamp01(value); }
    bool interactable() const { return _interactable; }
    // Buttons below re-tint at once.
    void set_interactable(bool value);
    bool blocksRaycasts() const { return _blocksRaycasts; }
    void set_blocksRaycasts(bool value) { _blocksRaycasts = value; }
    bool ignoreParentGroups() const { return _ignoreParentGroups; }
    void set_ignoreParentGroups(bool value);

    // What the enabled groups on `object` and its ancestors add up to.
    struct Effect {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static Effect Inherited(const GameObject& object);

    void OnEnable() override;
    void OnDisable() override;

  private:
    void RefreshButtonsBelow();

    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

}  // namespace engine
