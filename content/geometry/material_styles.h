#pragma once
// An authored material ({"name", "shader", "color", "texture"?}) and the material made from it,
// its texture generated from the named style of "Cutting/Textures".

#include <map>
#include <memory>
#include <string>

#include "content/geometry/textures.h"
#include "platform/render/material.h"

namespace content::geometry {

struct MaterialStyle {
    std::string name;
    std::string shader = "Lit";
    engine::Color color{1, 1, 1, 1};
    std::string texture;  // empty: untextured
};

// Makes each named texture once and shares it between the materials that use it (through the
// running engine's texture library once the content has given it its source).
class MaterialFactory {
  public:
    explicit MaterialFactory(const TextureStyles& textures) : _textures(textures) {}

    std::shared_ptr<engine::Material> Make(const MaterialStyle& style);
    std::shared_ptr<engine::Texture> Texture(const std::string& name);

  private:
    const TextureStyles& _textures;
    std::map<std::string, std::shared_ptr<engine::Texture>> _made;
};

void ReadAsset(const engine::AssetReader& reader, MaterialStyle& out);

}  // namespace content::geometry
