#pragma once
// The graphics that are enabled on active objects, in the order they were enabled: what the
// event system ray-casts. Graphics join and leave it themselves (OnEnable, OnDisable).

#include <vector>

#include "platform/object.h"

namespace engine {

class Engine;
class Graphic;

class GraphicRegistry {
  public:
    explicit GraphicRegistry(Engine&) {}

    void Add(Graphic* graphic);
    void Remove(Graphic* graphic);
    const std::vector<Ref<Graphic>>& graphics() const { return _graphics; }

  private:
    std::vector<Ref<Graphic>> _graphics;
};

}  // namespace engine
