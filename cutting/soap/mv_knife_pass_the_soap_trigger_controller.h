#pragma once
// In each slot, on the knife's return path: when the returning knife goes through, the slot's
// bar may advance to its next slice.
#include <string>

#include "foundation/events/event_listener.h"
#include "platform/object.h"
#include "platform/physics/collider.h"

namespace Morvane::Morvane::Knife {
class MVKnife;
}

namespace Game::Morvane::Soap {

class MVSoapController;

class MVKnifePassTheSoapTriggerController : public Core::VN_EventSystem_EventListener {
  public:
    std::string knifeTag = "Knife";

    // Finds the slot's soap controller among its parents and the knife of the scene.
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

  private:
    // Physics may report the knife before the first frame of a trigger just switched on.
    void FindPartners();

    engine::Ref<::Morvane::Morvane::Knife::MVKnife> _knife;
    engine::Ref<MVSoapController> _soapController;
};

}  // namespace Game::Morvane::Soap
