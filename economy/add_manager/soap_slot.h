#pragma once
// One of the table's four slots: its soap controller and what stands in it.
#include <cstdint>

#include "platform/object.h"

namespace Game::Morvane::Soap {
class MVSoapController;
}

namespace Game::Morvane::AddManager {

class SoapSlot {
  public:
    engine::Ref<Soap::MVSoapController> soapController;
    bool isFull = false;
    std::int32_t level = 0;  // 0 while empty
};

}  // namespace Game::Morvane::AddManager
