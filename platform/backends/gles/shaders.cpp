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

// Lighting happens in linear light: colours are turned from screen values to light amounts,
// lit, and turned back, so a half-lit face reads as half as bright. The key light wraps round
// the side away from it (half-Lambert, squared so it still models the shape), and each shadow
// caster box takes it away where the way to the light passes through the box, with an edge
// that softens the further the box is. Soap lets light through its edges and shows a soft
// sheen; metal shows a sharp highlight and a bright-to-dark sky reflection.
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
uniform int u_shading;  // 0 unlit, 1 lit, 2 soap, 3 metal
uniform vec2 u_shadow;  // strength, softening per unit of distance
uniform int u_casterCount;
uniform vec3 u_casters[16];  // min, max of each box
uniform vec3 u_cameraPosition;
out vec4 o_color;

vec3 ToLinear(vec3 c) { return c * c * (c * 0.305306 + 0.682171) + c * 0.012523; }
vec3 ToScreen(vec3 c) {
    vec3 s1 = sqrt(c), s2 = sqrt(s1), s3 = sqrt(s2);
    return clamp(0.585122 * s1 + 0.783140 * s2 - 0.368262 * s3, 0.0, 1.0);
}

// How far a point on the table plane is outside the box's footprint (negative inside).
float FootprintDistance(vec2 q, vec2 lo, vec2 hi) {
    vec2 c = (lo + hi) * 0.5, h = (hi - lo) * 0.5;
    vec2 d = abs(q - c) - h;
    return length(max(d, 0.0)) + min(max(d.x, d.y), 0.0);
}

float KeyLightReaching(vec3 p) {
    float lit = 1.0;
    for (int i = 0; i < u_casterCount; ++i) {
        vec3 lo = u_casters[i * 2], hi = u_casters[i * 2 + 1];
        // Along the way to the light, the stretch at the box's heights.
        float t1 = (hi.y - p.y) / u_toLight.y;
        if (t1 <= 0.0) continue;
        float t0 = max((lo.y - p.y) / u_toLight.y, 0.0);
        float soft = 0.015 + u_shadow.y * (t0 + t1) * 0.5;
        vec2 a = p.xz + u_toLight.xz * t0, b = p.xz + u_toLight.xz * t1;
        // Most points see past every box by far: one test of the stretch's bounds first.
        vec2 near = max(lo.xz - max(a, b), min(a, b) - hi.xz);
        if (max(near.x, near.y) > soft) continue;
        float d = min(FootprintDistance(a, lo.xz, hi.xz),
                      min(FootprintDistance(b, lo.xz, hi.xz),
                          FootprintDistance((a + b) * 0.5, lo.xz, hi.xz)));
        lit = min(lit, smoothstep(-soft, soft, d));
    }
    return 1.0 - u_shadow.x * (1.0 - lit);
}

void main() {
    vec4 texel = texture(u_baseMap, v_uv) * v_color;
    if (u_shading == 0) {
        o_color = texel;
        return;
    }
    vec3 base = ToLinear(texel.rgb);
    vec3 light = ToLinear(u_lightColor), ambient = ToLinear(u_ambient);
    vec3 n = normalize(v_normal);
    n = gl_FrontFacing ? n : -n;
    vec3 toEye = normalize(u_cameraPosition - v_world);
    float facing = dot(n, u_toLight);
    float shadow = u_casterCount > 0 ? KeyLightReaching(v_world + n * 0.02) : 1.0;
    vec3 halfway = normalize(u_toLight + toEye);
    float nh = max(dot(n, halfway), 0.0);
    float rim = pow(1.0 - max(dot(n, toEye), 0.0), 3.0) * u_rim;
    // Light from above fills more than light from below.
    vec3 fill = ambient * (0.8 + 0.2 * n.y);
    vec3 lit;
    if (u_shading == 2) {
        float wrap = (facing + 0.6) / 1.6;
        float diffuse = max(wrap, 0.0);
        float through = 0.25 * pow(max(dot(-toEye, u_toLight), 0.0), 2.0) + 0.12 * (1.0 - diffuse);
        vec3 glow = base * sqrt(base) * light * through;
        lit = base * (fill + light * diffuse * shadow) + glow +
              light * pow(nh, 24.0) * 0.12 * shadow;
    } else if (u_shading == 3) {
        float wrap = facing * 0.5 + 0.5;
        vec3 r = reflect(-toEye, n);
        // Steel mirrors a pale, cool sky more than the warm key light, and one soft window of
        // it runs across the blade as a sheen that slides along while the knife moves.
        vec3 daylight = mix(light, vec3(0.82, 0.9, 1.0) * dot(light, vec3(0.333)), 0.65);
        vec3 sky = mix(ambient * 0.5, daylight * 1.3, smoothstep(-0.2, 0.9, r.y));
        float sheen = exp(-pow((r.x + 0.35 * r.z - 0.1) * 6.0, 2.0));
        lit = base * (fill * 0.55 + light * wrap * wrap * 0.45 * shadow) + base * sky * 0.5 +
              daylight * sheen * 0.3 * shadow + light * pow(nh, 80.0) * 1.4 * shadow;
    } else {
        float wrap = facing * 0.5 + 0.5;
        lit = base * (fill + light * wrap * wrap * shadow) + light * pow(nh, 16.0) * 0.04 * shadow;
    }
    lit += light * rim;
    o_color = vec4(ToScreen(lit), texel.a);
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
