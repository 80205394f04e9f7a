#include "content/geometry/material_styles.h"

#include "content/geometry/asset_values.h"

namespace content::geometry {

std::shared_ptr<engine::Texture> MaterialFactory::Texture(const std::string& name) {
    auto found = _made.find(name);
    if (found != _made.end()) {
        return found->second;
    }
    auto texture = MakeTexture(_textures.Named(name));
    _made.emplace(name, texture);
    return texture;
}

std::shared_ptr<engine::Material> MaterialFactory::Make(const MaterialStyle& style) {
    auto material = std::make_shared<engine::Material>(style.name, style.shader);
    material->set_color(style.color);
    if (!style.texture.empty()) {
        material->set_mainTexture(Texture(style.texture));
    }
    return material;
}

void ReadAsset(const engine::AssetReader& reader, MaterialStyle& out) {
    out.name = reader.String("name");
    out.shader = reader.String("shader");
    out.color = ReadColor(reader, "color");
    out.texture = reader.StringOr("texture", "");
}

}  // namespace content::geometry
