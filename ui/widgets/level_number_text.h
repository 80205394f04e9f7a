#pragma once
// A text that reads "LEVEL n" for the regular level about to be played (n counts from 1),
// written each time its object is enabled.

#include "platform/component.h"

namespace Core::UISystem {

class LevelNumberText : public engine::Component {
  public:
    void OnEnable() override;
};

}  // namespace Core::UISystem
