/*
 * Keeps the list of enabled cameras and picks the one to show. Add hands out growing serials,
 * which Best uses to settle equal priorities. Entries whose Ref has become null are skipped by
 * Best and dropped at the next Add or Remove.
 */
#include "platform/vcam/virtual_camera_registry.h"

#include <algorithm>

#include "platform/vcam/virtual_camera.h"

namespace engine {

std::uint64_t VirtualCameraRegistry::Add(VirtualCamera& camera) {
    // Removing first keeps a camera that is added again from being listed twice.
    Remove(camera);
    _cameras.emplace_back(&camera);
    return _nextSerial++;
}

void VirtualCameraRegistry::Remove(VirtualCamera& camera) {
    std::erase_if(_cameras, [&](const Ref<VirtualCamera>& c) { return !c || c.get() == &camera; });
}

VirtualCamera* VirtualCameraRegistry::Best() const {
    VirtualCamera* best = nullptr;
    for (const Ref<VirtualCamera>& ref : _cameras) {
        VirtualCamera* c = ref.get();
        if (!c) {
            continue;
        }
        // Priorities 10, 10 and 5 with serials 1, 2 and 3 give the second camera: serials count
        // only between equal priorities.
        if (!best || c->priority > best->priority ||
            (c->priority == best->priority && c->enableSerial() > best->enableSerial())) {
            best = c;
        }
    }
    return best;
}

}  // namespace engine
