#pragma once
// Textures named by the data assets, made on first use by a source the content sets up (the
// game ships no image files). One per engine: engine.Subsystem<TextureLibrary>(). Without a
// source (a bare headless engine) materials stay untextured, which nothing there can see.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/render/texture.h"

namespace engine {
class Engine;
}

namespace cutting {

class TextureLibrary {
  public:
    // Makes the texture of a name, or returns nullptr when it knows no such name.
    using Source = std::function<std::shared_ptr<engine::Texture>(const std::string& name)>;

    explicit TextureLibrary(engine::Engine&) {}

    void SetSource(Source source) { _source = std::move(source); }
    bool HasSource() const { return static_cast<bool>(_source); }
    // The texture of that name, made once and shared; nullptr without a source, and nullptr
    // with an error logged when the source does not know the name.
    std::shared_ptr<engine::Texture> Get(const std::string& name);

  private:
    Source _source;
    std::map<std::string, std::shared_ptr<engine::Texture>> _made;
};

}  // namespace cutting
