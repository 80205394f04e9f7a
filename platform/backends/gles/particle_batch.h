#pragma once
// Particles as camera-facing soft dots: every system a camera sees goes into one buffer, sorted
// far to near, and is drawn in one call over the opaque world. The UI's particles (confetti,
// sparkles) are the same dots drawn flat over the finished UI, in screen pixels, fading out
// over the last part of their lives.

#include <cstdint>
#include <vector>

#include "platform/backends/gles/frame_scene.h"
#include "platform/backends/gles/frame_stats.h"
#include "platform/backends/gles/shader_program.h"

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
    void DrawOverUi(int width, int height, const std::vector<DrawnParticles>& systems,
                    FrameStats& stats);

  private:
    struct Vertex {
        float position[3];
        float corner[2];
        std::uint8_t color[4];
    };
    struct Billboard {
        Vec3 position;
        float size;
        Color color;
        float depth;
    };

    // Sends the billboards, facing along `right` and `up`, as one call.
    void Flush(const Mat4& viewProjection, Vec3 right, Vec3 up, bool depthTested,
               FrameStats& stats);

    ShaderProgram _program;
    GLuint _vao = 0, _vertices = 0, _indices = 0;
    std::size_t _indexCapacity = 0;
    std::vector<Billboard> _billboards;
    std::vector<Vertex> _vertexData;
};

}  // namespace engine::gles
