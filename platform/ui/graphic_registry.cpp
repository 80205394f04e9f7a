#include "platform/ui/graphic_registry.h"

#include <algorithm>

#include "platform/ui/graphic.h"

namespace engine {

void GraphicRegistry::Add(Graphic* graphic) {
    if (std::find(_graphics.begin(), _graphics.end(), graphic) == _graphics.end()) {
        _graphics.emplace_back(graphic);
    }
}

void GraphicRegistry::Remove(Graphic* graphic) {
    std::erase_if(_graphics, [graphic](const Ref<Graphic>& g) { return !g || g.get() == graphic; });
}

}  // namespace engine
