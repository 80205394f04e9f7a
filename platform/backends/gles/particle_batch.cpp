#include "platform/backends/gles/particle_batch.h"

#include <algorithm>
#include <cmath>

#include "platform/backends/gles/shaders.h"
#include "platform/render/camera.h"
#include "platform/render/particle_sprites.h"
#include "platform/render/particle_system.h"
#include "platform/transform.h"

namespace engine::gles {

namespace {

constexpr int kSpriteTile = 64;
constexpr float kDegreesToRadians = 3.14159265f / 180.0f;

std::uint8_t Byte(float channel) {
    return static_cast<std::uint8_t>(Clamp01(channel) * 255.0f + 0.5f);
}

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

}  // namespace

ParticleBatch::~ParticleBatch() {
    glDeleteTextures(1, &_atlas);
    glDeleteVertexArrays(1, &_vao);
    glDeleteBuffers(1, &_vertices);
    glDeleteBuffers(1, &_indices);
}

bool ParticleBatch::Initialise() {
    if (!_program.Build("particles", shaders::kParticleVertex, shaders::kParticleFragment)) {
        return false;
    }
    std::vector<std::uint8_t> atlas = PaintParticleSpriteAtlas(kSpriteTile);
    glGenTextures(1, &_atlas);
    glBindTexture(GL_TEXTURE_2D, _atlas);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kSpriteTile * kParticleSpriteCount, kSpriteTile, 0,
                 GL_RED, GL_UNSIGNED_BYTE, atlas.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenVertexArrays(1, &_vao);
    glGenBuffers(1, &_vertices);
    glGenBuffers(1, &_indices);
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    GLsizei stride = sizeof(Vertex);
    glEnableVertexAttribArray(shaders::kPosition);
    glVertexAttribPointer(shaders::kPosition, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(shaders::kUv);
    glVertexAttribPointer(shaders::kUv, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(shaders::kColor);
    glVertexAttribPointer(shaders::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);
    return true;
}

void ParticleBatch::AddSystem(const DrawnParticles& drawn, Vec3 eye, Vec3 forward,
                              float sizeScale, bool fadeAtEnd) {
    const ParticleMainModule& main = drawn.system->main;
    bool local = main.simulationSpace == ParticleSimulationSpace::Local;
    float u0 = ParticleSpriteU0(main.sprite), u1 = ParticleSpriteU1(main.sprite);
    for (const Particle& p : drawn.system->particles()) {
        Vec3 at = local ? drawn.toWorld.MultiplyPoint3x4(p.position) : p.position;
        float life = p.LifeFraction();
        Color color = p.color;
        color.a *= Lerp(1, main.endAlpha, life);
        if (fadeAtEnd) {
            color.a *= Clamp01((1 - life) * 4);
        }
        float size = p.size * sizeScale * Lerp(1, main.endSize, life);
        _billboards.push_back({at, size, color, Dot(at - eye, forward), p.rotation, u0, u1});
    }
}

void ParticleBatch::Draw(const Camera& camera, const Mat4& viewProjection,
                         const std::vector<DrawnParticles>& systems, FrameStats& stats) {
    _billboards.clear();
    Vec3 eye = camera.transform()->position();
    Vec3 forward = camera.transform()->forward();
    for (const DrawnParticles& drawn : systems) {
        if (camera.cullingMask & (1 << drawn.layer)) {
            AddSystem(drawn, eye, forward, 1, false);
        }
    }
    std::sort(_billboards.begin(), _billboards.end(),
              [](const Billboard& a, const Billboard& b) { return a.depth > b.depth; });
    Flush(camera.transform()->right(), camera.transform()->up(), viewProjection, true, stats);
}

void ParticleBatch::DrawOverUi(int width, int height, const std::vector<DrawnParticles>& systems,
                               FrameStats& stats) {
    if (systems.empty() || width <= 0 || height <= 0) {
        return;
    }
    _billboards.clear();
    for (const DrawnParticles& drawn : systems) {
        // Sizes are in the canvas's units, as the graphics beside them.
        Vec3 axis{drawn.toWorld.m[0][0], drawn.toWorld.m[0][1], drawn.toWorld.m[0][2]};
        AddSystem(drawn, Vec3::Zero(), Vec3::Forward(), axis.Length(), true);
    }
    // Canvas pixels to the screen; flat, so nothing is clipped by depth.
    Mat4 toScreen =
        Mat4::TRS({-1, -1, 0}, Quat::Identity(),
                  {2.0f / static_cast<float>(width), 2.0f / static_cast<float>(height), 0});
    Flush(Vec3::Right(), Vec3::Up(), toScreen, false, stats);
}

void ParticleBatch::EnsureIndices(std::size_t quads) {
    if (quads * 6 <= _indexCapacity) {
        return;
    }
    _indexData.clear();
    _indexData.reserve(quads * 6);
    for (std::uint32_t q = 0; q < quads; ++q) {
        std::uint32_t b = q * 4;
        _indexData.insert(_indexData.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(_indexData.size() * sizeof(std::uint32_t)),
                 _indexData.data(), GL_STATIC_DRAW);
    _indexCapacity = _indexData.size();
}

void ParticleBatch::Flush(Vec3 right, Vec3 up, const Mat4& viewProjection, bool depthTested,
                          FrameStats& stats) {
    if (_billboards.empty()) {
        return;
    }
    _vertexData.clear();
    const float corners[4][2] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    for (const Billboard& b : _billboards) {
        float half = b.size * 0.5f;
        float c = std::cos(b.rotation * kDegreesToRadians) * half;
        float s = std::sin(b.rotation * kDegreesToRadians) * half;
        std::uint8_t color[4] = {Byte(b.color.r), Byte(b.color.g), Byte(b.color.b),
                                 Byte(b.color.a)};
        for (const auto& k : corners) {
            float x = k[0] * c - k[1] * s, y = k[0] * s + k[1] * c;
            Vec3 p = b.position + right * x + up * y;
            float u = k[0] < 0 ? b.u0 : b.u1, v = k[1] < 0 ? 0.0f : 1.0f;
            _vertexData.push_back(
                {{p.x, p.y, p.z}, {u, v}, {color[0], color[1], color[2], color[3]}});
        }
    }
    glBindVertexArray(_vao);
    std::size_t quads = _billboards.size();
    EnsureIndices(quads);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertexData.size() * sizeof(Vertex)),
                 _vertexData.data(), GL_STREAM_DRAW);
    _program.Use();
    glUniformMatrix4fv(_program.Uniform("u_viewProjection"), 1, GL_FALSE, &viewProjection.m[0][0]);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _atlas);
    glUniform1i(_program.Uniform("u_sprites"), 0);
    glDisable(GL_CULL_FACE);
    if (!depthTested) {
        glDisable(GL_DEPTH_TEST);
    }
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_INT, nullptr);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
    stats.drawCalls += 1;
    stats.triangles += static_cast<int>(quads * 2);
    stats.particles += static_cast<int>(quads);
    if (!depthTested) {
        glEnable(GL_DEPTH_TEST);
    }
}

}  // namespace engine::gles
