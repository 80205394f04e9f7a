#pragma once
// The GL ES 3 renderer of the engine's rendering model: per frame it walks the scenes once,
// draws every enabled camera in depth order (into its render texture, or the screen), then the
// UI over the screen. It needs a current GL ES 3 context; the window backend owns that.

#include <memory>

#include "platform/backends/gles/frame_scene.h"
#include "platform/backends/gles/frame_stats.h"
#include "platform/backends/gles/gpu_meshes.h"
#include "platform/backends/gles/gpu_textures.h"
#include "platform/backends/gles/particle_batch.h"
#include "platform/backends/gles/ui_pass.h"
#include "platform/backends/gles/world_pass.h"

namespace engine {
class Engine;
}

namespace engine::gles {

class Renderer {
  public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Compiles the shaders and uploads the glyph atlas; false (errors logged) when GL refuses.
    bool Initialise();
    // Draws the engine's frame into `framebuffer` (0: the window) of `width` × `height`.
    void Render(Engine& engine, GLuint framebuffer, int width, int height) {
        Render(engine, framebuffer, {0, width, height}, width);
    }
    // The same into a column of a wider surface, `column.left` pixels in, the rest of the
    // surface's `surfaceWidth` filled with the backdrop.
    struct Column {
        int left = 0, width = 0, height = 0;
    };
    void Render(Engine& engine, GLuint framebuffer, Column column, int surfaceWidth);
    // What the last Render cost.
    const FrameStats& stats() const { return _stats; }

  private:
    void DrawCameras(Engine& engine, GLuint framebuffer, Column column);
    // The surface beside the column, in a dark tone of the room's light.
    void ClearBeside(GLuint framebuffer, Column column, int surfaceWidth);

    GpuTextures _textures;
    GpuMeshes _meshes;
    WorldPass _world;
    UiPass _ui;
    // Confetti and sparkles of the UI, over everything else.
    ParticleBatch _uiParticles;
    FrameScene _scene;
    FrameStats _stats;
    int _framesSinceSweep = 0;
};

}  // namespace engine::gles
