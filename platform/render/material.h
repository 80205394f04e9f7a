#pragma once
// How a surface is drawn: a shader name and named properties (textures with offset and
// scale, floats, colours). A shared asset held by std::shared_ptr.

#include <map>
#include <memory>
#include <string>

#include "platform/math.h"
#include "platform/render/texture.h"

namespace engine {

// "_BaseMap" is the main texture and "_BaseColor" the main colour. A renderer's
// `materials()` makes that renderer its own copies (see renderer.h).
class Material {
  public:
    static constexpr const char* kBaseMap = "_BaseMap";
    static constexpr const char* kBaseColor = "_BaseColor";

    explicit Material(std::string name, std::string shader = "Lit");
    // A new material with every property of `source` (textures are shared, not copied),
    // named as the source with " (Instance)" appended.
    static std::shared_ptr<Material> CopyOf(const Material& source);

    const std::string& name() const { return _name; }
    void set_name(std::string name) { _name = std::move(name); }
    const std::string& shader() const { return _shader; }
    void set_shader(std::string shader) { _shader = std::move(shader); }

    Color color() const { return GetColor(kBaseColor); }
    void set_color(Color value) { SetColor(kBaseColor, value); }
    std::shared_ptr<Texture> mainTexture() const { return GetTexture(kBaseMap); }
    void set_mainTexture(std::shared_ptr<Texture> texture) { SetTexture(kBaseMap, texture); }
    Vec2 mainTextureOffset() const { return GetTextureOffset(kBaseMap); }
    void set_mainTextureOffset(Vec2 offset) { SetTextureOffset(kBaseMap, offset); }
    Vec2 mainTextureScale() const { return GetTextureScale(kBaseMap); }
    void set_mainTextureScale(Vec2 scale) { SetTextureScale(kBaseMap, scale); }

    // Texture slots exist once any of their values is set; an unset slot reads as no texture,
    // offset (0, 0) and scale (1, 1).
    void SetTexture(const std::string& property, std::shared_ptr<Texture> texture);
    std::shared_ptr<Texture> GetTexture(const std::string& property) const;
    void SetTextureOffset(const std::string& property, Vec2 offset);
    Vec2 GetTextureOffset(const std::string& property) const;
    void SetTextureScale(const std::string& property, Vec2 scale);
    Vec2 GetTextureScale(const std::string& property) const;

    // Unset floats read 0; unset colours read white.
    void SetFloat(const std::string& property, float value);
    float GetFloat(const std::string& property) const;
    void SetColor(const std::string& property, Color value);
    Color GetColor(const std::string& property) const;
    bool HasProperty(const std::string& property) const;

    // Draw order among transparent surfaces; higher draws later.
    int renderQueue = 2000;
    // Counts property changes, so a renderer re-uploads only what changed.
    std::uint64_t revision() const { return _revision; }

  private:
    struct TextureSlot {
        std::shared_ptr<Texture> texture;
        Vec2 offset{0, 0};
        Vec2 scale{1, 1};
    };
    Material(const Material&) = default;
    TextureSlot& Slot(const std::string& property);

    std::string _name;
    std::string _shader;
    std::map<std::string, TextureSlot, std::less<>> _textures;
    std::map<std::string, float, std::less<>> _floats;
    std::map<std::string, Color, std::less<>> _colors;
    std::uint64_t _revision = 0;
};

}  // namespace engine
