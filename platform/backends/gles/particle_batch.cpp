#include "platform/backends/gles/particle_batch.h"

#include <algorithm>
#include <cmath>

#include "platform/backends/gles/shaders.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/transform.h"

namespace engine::gles {

namespace {
std::uint8_t Byte(float channel) {
    return static_cast<std::uint8_t>(Clamp01(channel) * 255.0f + 0.5f);
}
}  // namespace

ParticleBatch::~ParticleBatch() {
    glDeleteVertexArrays(1, &_vao);
    glDeleteBuffers(1, &_vertices);
    glDeleteBuffers(1, &_indices);
}

bool ParticleBatch::Initialise() {
    if (!_program.Build("particles", shaders::kParticleVertex, shaders::kParticleFragment)) {
        return false;
    }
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
                          reinterpret_cast<const void*>(offsetof(Vertex, corner)));
    glEnableVertexAttribArray(shaders::kColor);
    glVertexAttribPointer(shaders::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);
    return true;
}

void ParticleBatch::Draw(const Camera& camera, const Mat4& viewProjection,
                         const std::vector<DrawnParticles>& systems, FrameStats& stats) {
    _billboards.clear();
    Vec3 eye = camera.transform()->position();
    Vec3 forward = camera.transform()->forward();
    for (const DrawnParticles& drawn : systems) {
        if (!(camera.cullingMask & (1 << drawn.layer))) {
            continue;
        }
        bool local = drawn.system->main.simulationSpace == ParticleSimulationSpace::Local;
        for (const Particle& p : drawn.system->particles()) {
            Vec3 at = local ? drawn.toWorld.MultiplyPoint3x4(p.position) : p.position;
            _billboards.push_back({at, p.size, p.color, Dot(at - eye, forward)});
        }
    }
    if (_billboards.empty()) {
        return;
    }
    std::sort(_billboards.begin(), _billboards.end(),
              [](const Billboard& a, const Billboard& b) { return a.depth > b.depth; });
    Flush(viewProjection, camera.transform()->right(), camera.transform()->up(), true, stats);
}

void ParticleBatch::DrawOverUi(int width, int height, const std::vector<DrawnParticles>& systems,
                               FrameStats& stats) {
    _billboards.clear();
    for (const DrawnParticles& drawn : systems) {
        bool local = drawn.system->main.simulationSpace == ParticleSimulationSpace::Local;
        // Sizes are in the canvas's units, like the positions: scale them with the matrix.
        Vec3 axis = drawn.toWorld.MultiplyVector({1, 0, 0});
        float scale = std::sqrt(axis.x * axis.x + axis.y * axis.y + axis.z * axis.z);
        for (const Particle& p : drawn.system->particles()) {
            Vec3 at = local ? drawn.toWorld.MultiplyPoint3x4(p.position) : p.position;
            float left = p.lifetime > 0 ? 1 - p.age / p.lifetime : 0;
            Color color = p.color;
            color.a *= Clamp01(left * 4);
            _billboards.push_back({at, p.size * scale, color, 0});
        }
    }
    if (_billboards.empty()) {
        return;
    }
    // Screen pixels (origin bottom left) to clip space.
    Mat4 toClip = Mat4::Identity();
    toClip.m[0][0] = 2.0f / static_cast<float>(width);
    toClip.m[1][1] = 2.0f / static_cast<float>(height);
    toClip.m[2][2] = 0;  // flat: how far a particle strayed in depth must not clip it
    toClip.m[3][0] = -1;
    toClip.m[3][1] = -1;
    Flush(toClip, {1, 0, 0}, {0, 1, 0}, false, stats);
}

void ParticleBatch::Flush(const Mat4& viewProjection, Vec3 right, Vec3 up, bool depthTested,
                          FrameStats& stats) {
    _vertexData.clear();
    const float corners[4][2] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    for (const Billboard& b : _billboards) {
        float half = b.size * 0.5f;
        std::uint8_t color[4] = {Byte(b.color.r), Byte(b.color.g), Byte(b.color.b),
                                 Byte(b.color.a)};
        for (const auto& c : corners) {
            Vec3 p = b.position + right * (c[0] * half) + up * (c[1] * half);
            _vertexData.push_back(
                {{p.x, p.y, p.z}, {c[0], c[1]}, {color[0], color[1], color[2], color[3]}});
        }
    }
    glBindVertexArray(_vao);
    std::size_t quads = _billboards.size();
    if (quads * 6 > _indexCapacity) {
        std::vector<std::uint32_t> indices;
        indices.reserve(quads * 6);
        for (std::uint32_t q = 0; q < quads; ++q) {
            std::uint32_t b = q * 4;
            indices.insert(indices.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
        }
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                     indices.data(), GL_STATIC_DRAW);
        _indexCapacity = indices.size();
    }
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertexData.size() * sizeof(Vertex)),
                 _vertexData.data(), GL_STREAM_DRAW);
    _program.Use();
    glUniformMatrix4fv(_program.Uniform("u_viewProjection"), 1, GL_FALSE, &viewProjection.m[0][0]);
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
