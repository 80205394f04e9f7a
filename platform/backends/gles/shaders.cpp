#include "platform/backends/gles/shaders.h"

namespace engine::gles::shaders {

// Placement, normal matrix, colour and uv transform come per instance, so renderers drawing
// the same mesh with the same texture go out in one call.
const char* const kLitVertex = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 5) in mat4 i_model;
layout(location = 9) in mat3 i_normalMatrix;
layout(location = 12) in vec4 i_color;
layout(location = 13) in vec4 i_uvTransform;  // scale in xy, offset in zw
uniform mat4 u_viewProjection;
out vec3 v_normal;
out vec3 v_world;
out vec2 v_uv;
out vec4 v_color;
void main() {
    vec4 world = i_model * vec4(a_position, 1.0);
    v_world = world.xyz;
    v_normal = i_normalMatrix * a_normal;
    v_uv = a_uv * i_uvTransform.xy + i_uvTransform.zw;
    v_color = i_color;
    gl_Position = u_viewProjection * world;
}
)";

// Half-Lambert wrap keeps the side away from the light coloured instead of black, squared so
// the light still models the shape; a thin rim separates objects from the background.
const char* const kLitFragment = R"(#version 300 es
precision highp float;
in vec3 v_normal;
in vec3 v_world;
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_baseMap;
uniform vec3 u_toLight;
uniform vec3 u_lightColor;
uniform vec3 u_ambient;
uniform float u_rim;
uniform float u_lit;
uniform vec3 u_cameraPosition;
out vec4 o_color;
void main() {
    vec4 base = texture(u_baseMap, v_uv) * v_color;
    vec3 n = normalize(v_normal);
    n = gl_FrontFacing ? n : -n;
    vec3 toEye = normalize(u_cameraPosition - v_world);
    float wrap = dot(n, u_toLight) * 0.5 + 0.5;
    float rim = pow(1.0 - max(dot(n, toEye), 0.0), 3.0) * u_rim;
    vec3 lit = base.rgb * (u_ambient + u_lightColor * wrap * wrap) + u_lightColor * rim;
    o_color = vec4(mix(base.rgb, lit, u_lit), base.a);
}
)";

const char* const kParticleVertex = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 2) in vec2 a_corner;
layout(location = 3) in vec4 a_color;
uniform mat4 u_viewProjection;
out vec2 v_corner;
out vec4 v_color;
void main() {
    v_corner = a_corner;
    v_color = a_color;
    gl_Position = u_viewProjection * vec4(a_position, 1.0);
}
)";

// The particle's sprite tile tints its colour: the atlas holds each shape's coverage.
const char* const kParticleFragment = R"(#version 300 es
precision mediump float;
in vec2 v_corner;
in vec4 v_color;
uniform sampler2D u_sprites;
out vec4 o_color;
void main() {
    float coverage = texture(u_sprites, v_corner).r;
    if (coverage <= 0.0) discard;
    o_color = vec4(v_color.rgb, v_color.a * coverage);
}
)";

const char* const kUiVertex = R"(#version 300 es
layout(location = 0) in vec2 a_position;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
layout(location = 4) in float a_edge;
uniform vec2 u_screenSize;
out vec2 v_uv;
out vec4 v_color;
out float v_edge;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    v_edge = a_edge;
    gl_Position = vec4(a_position / u_screenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Quads with an edge of 0 or more sample the glyph atlas's distance field (the edge is the
// field value of the outline: lower is bolder); the others are plain textures.
const char* const kUiFragment = R"(#version 300 es
precision mediump float;
in vec2 v_uv;
in vec4 v_color;
in float v_edge;
uniform sampler2D u_texture;
out vec4 o_color;
void main() {
    vec4 texel = texture(u_texture, v_uv);
    if (v_edge >= 0.0) {
        float field = texel.r;
        float soft = max(fwidth(field) * 0.75, 0.002);
        texel = vec4(1.0, 1.0, 1.0, smoothstep(v_edge - soft, v_edge + soft, field));
    }
    o_color = texel * v_color;
}
)";

}  // namespace engine::gles::shaders
