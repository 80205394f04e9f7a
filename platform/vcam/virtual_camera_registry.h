#pragma once
// Internal: the enabled virtual cameras of an engine, for the brains to choose from.

#include <cstdint>
#include <vector>

#include "platform/object.h"

namespace engine {

class Engine;
class VirtualCamera;

class VirtualCameraRegistry {
  public:
    explicit VirtualCameraRegistry(Engine&) {}
    // Returns the serial that orders ties among equal priorities.
    std::uint64_t Add(VirtualCamera& camera);
    void Remove(VirtualCamera& camera);
    // The highest priority, the latest enabled among equals; nullptr when none is enabled.
    VirtualCamera* Best() const;

  private:
    std::vector<Ref<VirtualCamera>> _cameras;
    std::uint64_t _nextSerial = 1;
};

}  // namespace engine
