/*
 * Looks a texture up by name, asking the source on the first request and the map afterwards.
 */
#include "cutting/materials/texture_library.h"

#include "platform/log.h"

namespace cutting {

std::shared_ptr<engine::Texture> TextureLibrary::Get(const std::string& name) {
    if (!_source) {
        return nullptr;
    }
    auto found = _made.find(name);
    if (found != _made.end()) {
        return found->second;
    }
    std::shared_ptr<engine::Texture> texture = _source(name);
    if (!texture) {
        engine::log::Error("MATERIALS: [" + name + "] no texture of this name");
    }
    // A null result is stored too, so an unknown name is asked for and logged just once.
    _made.emplace(name, texture);
    return texture;
}

}  // namespace cutting
