/*
 * Draws particle systems as textured quads, gathering them on the CPU and sending them out in a
 * single indexed call. Draw and DrawOverUi both refill the shared _billboards list, one through a
 * camera and one in flat canvas pixels, and hand it to Flush, which builds the vertices, uploads
 * them and sets the blend state. Initialise must have succeeded first, since it makes the program,
 * the sprite atlas and the vertex array that Flush binds.
 */
#include "platform/backends/gles/particle_batch.h"

#include <algorithm>

#include "platform/backends/gles/shaders.h"
#include "platform/render/camera.h"
#include "platform/render/particle_sprites.h"
#include "platform/render/particle_system.h"
#include "platform/transform.h"

namespace engine::gles {

namespace {
// Side of a square sprite tile in texels. The tiles lie side by side, so the atlas is 64 *
// kParticleSpriteCount wide and 64 high.
constexpr int kSpriteTile = 64;
}  // namespace

// GL ignores the name 0, so a batch whose program failed to build has nothing to delete here.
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
    // Atlas rows are packed single bytes. The default alignment of 4 fits only row lengths
    // divisible by 4, which a tile of 64 gives but another tile size might not.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kSpriteTile * kParticleSpriteCount, kSpriteTile, 0,
                 GL_RED, GL_UNSIGNED_BYTE, atlas.data());
    // Only level 0 is uploaded, and the default minifying filter expects mipmaps, without which
    // the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenVertexArrays(1, &_vao);
    glGenBuffers(1, &_vertices);
    glGenBuffers(1, &_indices);
    // The vertex array must be bound before the index buffer, because it records that binding;
    // Flush and EnsureIndices rely on it later.
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    GLsizei stride = sizeof(ParticleVertex);
    glEnableVertexAttribArray(shaders::kPosition);
    glVertexAttribPointer(shaders::kPosition, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(ParticleVertex, position)));
    // The particle shader reads this location (2) as a_corner, its coordinate into the atlas.
    glEnableVertexAttribArray(shaders::kUv);
    glVertexAttribPointer(shaders::kUv, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(ParticleVertex, uv)));
    glEnableVertexAttribArray(shaders::kColor);
    // GL_TRUE scales the bytes to 0..1, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(shaders::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(ParticleVertex, color)));
    glBindVertexArray(0);
    return true;
}

void ParticleBatch::Draw(const Camera& camera, const Mat4& viewProjection,
                         const std::vector<DrawnParticles>& systems, FrameStats& stats) {
    _billboards.clear();
    Vec3 eye = camera.transform()->position();
    Vec3 forward = camera.transform()->forward();
    for (const DrawnParticles& drawn : systems) {
        // Each layer is one bit of the mask: layer 5 is drawn only if bit 32 is set.
        if (camera.cullingMask & (1 << drawn.layer)) {
            CollectBillboards(*drawn.system, drawn.toWorld, eye, forward, 1, false, _billboards);
        }
    }
    // Blending depends on order and Flush writes no depth, so the quads of all systems are sorted
    // together, farthest first.
    std::sort(
        _billboards.begin(), _billboards.end(),
        [](const ParticleBillboard& a, const ParticleBillboard& b) { return a.depth > b.depth; });
    Flush(camera.transform()->right(), camera.transform()->up(), viewProjection, true, stats);
}

// Nothing is sorted here: systems draw in list order, later ones over earlier ones. The size check
// also keeps the divisions by width and height below from dividing by zero.
void ParticleBatch::DrawOverUi(int width, int height, const std::vector<DrawnParticles>& systems,
                               FrameStats& stats) {
    if (systems.empty() || width <= 0 || height <= 0) {
        return;
    }
    _billboards.clear();
    for (const DrawnParticles& drawn : systems) {
        // Sizes are in the canvas's units, as the graphics beside them.
        Vec3 axis{drawn.toWorld.m[0][0], drawn.toWorld.m[0][1], drawn.toWorld.m[0][2]};
        // The length of the transformed X axis is the canvas's scale, passed where Draw passes 1:
        // an axis of (2, 0, 0) gives 2.
        CollectBillboards(*drawn.system, drawn.toWorld, Vec3::Zero(), Vec3::Forward(),
                          axis.Length(), true, _billboards);
    }
    // Canvas pixels to the screen; flat, so nothing is clipped by depth.
    Mat4 toScreen =
        Mat4::TRS({-1, -1, 0}, Quat::Identity(),
                  {2.0f / static_cast<float>(width), 2.0f / static_cast<float>(height), 0});
    // With a width of 800, x = 400 lands at 400 * 2 / 800 - 1 = 0, the middle of the viewport. The
    // zero z scale puts every quad at depth 0.
    Flush(Vec3::Right(), Vec3::Up(), toScreen, false, stats);
}

// Grows the index buffer and never shrinks it: the pattern is the same for any batch, so a smaller
// one uses the front part. _vao must be bound, as the upload goes to the index buffer it holds.
// The capacity counts indices, not quads.
void ParticleBatch::EnsureIndices(std::size_t quads) {
    if (quads * 6 <= _indexCapacity) {
        return;
    }
    _indexData.clear();
    _indexData.reserve(quads * 6);
    for (std::uint32_t q = 0; q < quads; ++q) {
        // Two triangles share the diagonal of four vertices: quad 1 has b = 4 and gives 4, 5, 6
        // and 4, 6, 7.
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
    WriteParticleQuads(_billboards, right, up, _vertexData);
    glBindVertexArray(_vao);
    std::size_t quads = _billboards.size();
    EnsureIndices(quads);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    // Respecifying the whole store lets the driver hand out new memory instead of waiting for an
    // earlier draw. The attribute pointers stay valid because the buffer name is unchanged.
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(_vertexData.size() * sizeof(ParticleVertex)),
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
    // Alpha has its own factors so that the target's coverage builds up: 0.5 over 0.5 gives 0.5 +
    // 0.5 * 0.5 = 0.75, where GL_SRC_ALPHA would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Quads test against the world's depth but must not hide one another. Writing is turned back
    // on after the draw because the mask also blocks depth clears.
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
