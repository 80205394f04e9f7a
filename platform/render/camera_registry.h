#pragma once
// Internal: the enabled cameras of an engine, in the order they were enabled.

#include <vector>

#include "platform/object.h"

namespace engine {

class Camera;
class Engine;

class CameraRegistry {
  public:
    explicit CameraRegistry(Engine&) {}
    void Add(Camera& camera);
    void Remove(Camera& camera);
    std::vector<Camera*> Enabled() const;

  private:
    std::vector<Ref<Camera>> _cameras;
};

}  // namespace engine
