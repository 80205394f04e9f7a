#pragma once
// Plays the particle system on its object each time the object is enabled (the win screen's
// burst of confetti).

#include "platform/component.h"

namespace Core::UISystem {

class ParticlesOnEnable : public engine::Component {
  public:
    void OnEnable() override;
};

}  // namespace Core::UISystem
