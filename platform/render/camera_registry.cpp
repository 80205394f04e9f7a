/*
 * Keeps the enabled cameras as Refs in the order they were added; null Refs are skipped when
 * listing and swept out on the next Add or Remove.
 */
#include "platform/render/camera_registry.h"

#include <algorithm>

#include "platform/render/camera.h"

namespace engine {

void CameraRegistry::Add(Camera& camera) {
    // Removing first keeps one entry per camera; adding it again moves it to the end.
    Remove(camera);
    _cameras.emplace_back(&camera);
}

void CameraRegistry::Remove(Camera& camera) {
    std::erase_if(_cameras, [&](const Ref<Camera>& c) { return !c || c.get() == &camera; });
}

std::vector<Camera*> CameraRegistry::Enabled() const {
    std::vector<Camera*> out;
    for (const Ref<Camera>& camera : _cameras) {
        if (Camera* c = camera.get()) {
            out.push_back(c);
        }
    }
    return out;
}

}  // namespace engine
