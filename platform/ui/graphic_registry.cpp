/*
 * Keeps the list dense: each graphic stores its own index, so joining appends and leaving needs no
 * search.
 */
#include "platform/ui/graphic_registry.h"

#include <algorithm>

#include "platform/ui/graphic.h"

namespace engine {

void GraphicRegistry::Add(Graphic* graphic) {
    if (graphic->_registryIndex >= 0) {
        return;
    }
    graphic->_registryIndex = static_cast<int>(_graphics.size());
    _graphics.emplace_back(graphic);
}

void GraphicRegistry::Remove(Graphic* graphic) {
    int index = graphic->_registryIndex;
    if (index < 0) {
        return;
    }
    graphic->_registryIndex = -1;
    auto at = static_cast<std::size_t>(index);
    if (at + 1 != _graphics.size()) {
        // The last entry fills the gap: of three, removing index 0 moves index 2 there and
        // rewrites its index to 0.
        _graphics[at] = std::move(_graphics.back());
        if (Graphic* moved = _graphics[at].get()) {
            moved->_registryIndex = index;
        }
    }
    _graphics.pop_back();
}

}  // namespace engine
