#pragma once
// The renderer's GLSL ES 3.00 sources: softly lit surfaces, particle billboards and UI quads.

namespace engine::gles::shaders {

// Attribute locations shared by the sources and the vertex layouts.
inline constexpr unsigned kPosition = 0;
inline constexpr unsigned kNormal = 1;
inline constexpr unsigned kUv = 2;
inline constexpr unsigned kColor = 3;
inline constexpr unsigned kEdge = 4;
// Per instance of the lit surfaces: a mat4 (four locations), a mat3 (three), two vec4s.
inline constexpr unsigned kInstanceModel = 5;
inline constexpr unsigned kInstanceNormalMatrix = 9;
inline constexpr unsigned kInstanceColor = 12;
inline constexpr unsigned kInstanceUvTransform = 13;

extern const char* const kLitVertex;
extern const char* const kLitFragment;
extern const char* const kParticleVertex;
extern const char* const kParticleFragment;
extern const char* const kUiVertex;
extern const char* const kUiFragment;

}  // namespace engine::gles::shaders
