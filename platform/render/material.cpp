/*
 * Stores a surface's textures, floats and colours in separate maps keyed by property name. Setting
 * one creates its entry if needed and raises the revision, even when the value is the same as
 * before. Getters use find rather than operator[], so reading an unset property returns a default
 * without creating it.
 */
#include "platform/render/material.h"

namespace engine {

Material::Material(std::string name, std::string shader)
    : _name(std::move(name)), _shader(std::move(shader)) {}

std::shared_ptr<Material> Material::CopyOf(const Material& source) {
    // The copy constructor is private, so std::make_shared could not call it.
    std::shared_ptr<Material> copy(new Material(source));
    copy->_name = source._name + " (Instance)";
    // The copy counts its own changes from 0, so a revision means something only together with the
    // material it came from.
    copy->_revision = 0;
    return copy;
}

// Used by the setters alone, as it raises the revision. Setting just an offset creates a slot with
// no texture and scale (1, 1), and HasProperty then reports the name as present.
Material::TextureSlot& Material::Slot(const std::string& property) {
    ++_revision;
    return _textures[property];
}

void Material::SetTexture(const std::string& property, std::shared_ptr<Texture> texture) {
    Slot(property).texture = std::move(texture);
}

std::shared_ptr<Texture> Material::GetTexture(const std::string& property) const {
    auto found = _textures.find(property);
    return found == _textures.end() ? nullptr : found->second.texture;
}

void Material::SetTextureOffset(const std::string& property, Vec2 offset) {
    Slot(property).offset = offset;
}

Vec2 Material::GetTextureOffset(const std::string& property) const {
    auto found = _textures.find(property);
    return found == _textures.end() ? Vec2{0, 0} : found->second.offset;
}

void Material::SetTextureScale(const std::string& property, Vec2 scale) {
    Slot(property).scale = scale;
}

Vec2 Material::GetTextureScale(const std::string& property) const {
    auto found = _textures.find(property);
    return found == _textures.end() ? Vec2{1, 1} : found->second.scale;
}

void Material::SetFloat(const std::string& property, float value) {
    ++_revision;
    _floats[property] = value;
}

float Material::GetFloat(const std::string& property) const {
    auto found = _floats.find(property);
    return found == _floats.end() ? 0.0f : found->second;
}

void Material::SetColor(const std::string& property, Color value) {
    ++_revision;
    _colors[property] = value;
}

Color Material::GetColor(const std::string& property) const {
    auto found = _colors.find(property);
    return found == _colors.end() ? Color::White() : found->second;
}

bool Material::HasProperty(const std::string& property) const {
    return _textures.contains(property) || _floats.contains(property) || _colors.contains(property);
}

}  // namespace engine
