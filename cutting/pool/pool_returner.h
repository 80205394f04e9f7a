#pragma once
// On a pooled copy: when it is switched off, it goes back under the pool's transform.
#include "platform/component.h"

namespace PoolSystem {

class PoolReturner : public engine::Component {
  public:
    void OnDisable() override;
};

}  // namespace PoolSystem
