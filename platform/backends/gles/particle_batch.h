#pragma once
// Particles as camera-facing quads of the code-drawn sprites (soft dots, hearts, stars,
// sparkles, confetti): every system a camera sees goes into one buffer, sorted far to near,
// and is drawn in one call over the opaque world. Systems below a canvas are drawn the same
// way after the UI, flat in screen pixels, so bursts show over the screens.

#include <cstdint>
#include <vector>

#include "platform/backends/gles/frame_scene.h"
#include "platform/backends/gles/frame_stats.h"
#include "platform/backends/gles/shader_program.h"
#include "platform/render/particle_quads.h"

namespace engine {
class Camera;
}

namespace engine::gles {

class ParticleBatch {
  public:
    ParticleBatch() = default;
    ~ParticleBatch();
    ParticleBatch(const ParticleBatch&) = delete;
    ParticleBatch& operator=(const ParticleBatch&) = delete;

    bool Initialise();
    void Draw(const Camera& camera, const Mat4& viewProjection,
              const std::vector<DrawnParticles>& systems, FrameStats& stats);
    // The systems below canvases, flat over everything drawn so far, in screen pixels; they
    // also fade out over the last quarter of their lives.
    void DrawOverUi(int width, int height, const std::vector<DrawnParticles>& systems,
                    FrameStats& stats);

  private:
    void Flush(Vec3 right, Vec3 up, const Mat4& viewProjection, bool depthTested,
               FrameStats& stats);
    void EnsureIndices(std::size_t quads);

    ShaderProgram _program;
    GLuint _vao = 0, _vertices = 0, _indices = 0, _atlas = 0;
    std::size_t _indexCapacity = 0;
    std::vector<ParticleBillboard> _billboards;
    std::vector<ParticleVertex> _vertexData;
    std::vector<std::uint32_t> _indexData;
};

}  // namespace engine::gles
