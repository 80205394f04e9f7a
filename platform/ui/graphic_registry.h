#pragma once
// The graphics that are enabled on active objects, in no particular order (the event system
// sorts what it hits): what the event system ray-casts. Graphics join and leave it themselves
// (OnEnable, OnDisable), in constant time, since coin icons come and go by the hundred.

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
