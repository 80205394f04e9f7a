/*
 * Turns authored styles into materials and finds their textures by name, from the engine's texture
 * library when it can serve them and otherwise from a map kept by the factory.
 */
#include "content/geometry/material_styles.h"

#include "content/geometry/asset_values.h"
#include "cutting/materials/texture_library.h"
#include "platform/engine.h"

namespace content::geometry {

std::shared_ptr<engine::Texture> MaterialFactory::Texture(const std::string& name) {
    // Painting a texture takes milliseconds: the engine's library keeps what it painted, so a
    // scene built again (an environment at every level) paints nothing.
    if (engine::Engine* running = engine::Engine::TryCurrent()) {
        auto& library = running->Subsystem<cutting::TextureLibrary>();
        if (library.HasSource()) {
            return library.Get(name);
        }
    }
    // Reached without a running engine or before the library has its source. Textures made here
    // stay in this factory and are not handed to the library.
    auto found = _made.find(name);
    if (found != _made.end()) {
        return found->second;
    }
    // The styles are held by reference, so they must outlive the factory.
    auto texture = MakeTexture(_textures.Named(name));
    _made.emplace(name, texture);
    return texture;
}

// Each call gives a new material, so recolouring one leaves others of the same style alone; only
// the texture is shared.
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
