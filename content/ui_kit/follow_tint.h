#pragma once
// Gives one graphic the tint a button gives another: a raised button's side greys with its
// face when the button cannot be used, so the whole button reads as off.

#include "platform/component.h"
#include "platform/object.h"
#include "platform/ui/graphic.h"

namespace content::kit {

class FollowTint : public engine::Component {
  public:
    engine::Ref<engine::Graphic> source;
    engine::Ref<engine::Graphic> target;

    void LateUpdate() override;
};

}  // namespace content::kit
