#pragma once
// A button that a guide reveals later: it starts shrunk to nothing and switched off.

#include "platform/component.h"
#include "platform/object.h"

namespace engine {
class GameObject;
}

namespace Core::Guides {

class VN_Guide_ButtonInstructions : public engine::Component {
  public:
    engine::Ref<engine::GameObject> button;

    void Start() override;
};

}  // namespace Core::Guides
