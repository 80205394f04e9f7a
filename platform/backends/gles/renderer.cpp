/*
 * Runs one frame from start to end: it collects the scene, fills the area beside the column, draws
 * the cameras, then the UI and the UI's particles on top. The passes share the texture and mesh
 * caches and add their costs to _stats, which Render resets. The order matters, as each step
 * paints over the one before.
 */
#include "platform/backends/gles/renderer.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/render/camera.h"
#include "platform/render/lighting.h"

namespace engine::gles {

namespace {
// Counted in calls to Render, not in time.
constexpr int kFramesBetweenSweeps = 120;
}

// The caches are declared before the passes, so they are constructed before them and destroyed
// after them.
Renderer::Renderer() : _world(_textures, _meshes), _ui(_textures) {}

Renderer::~Renderer() = default;

bool Renderer::Initialise() {
    return _world.Initialise() && _ui.Initialise() && _uiParticles.Initialise();
}

void Renderer::DrawCameras(Engine& engine, GLuint framebuffer, Column column) {
    std::vector<Camera*> cameras = Camera::allCameras();
    // A stable sort keeps cameras of equal depth in the order allCameras gave them.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    const Lighting& lighting = engine.Subsystem<Lighting>();
    // Cameras have no clear settings: the first camera on a target clears its colour, later
    // ones draw over it (their depth is cleared, so they draw on top).
    std::vector<const void*> cleared;
    bool screenDrawn = false;
    for (Camera* camera : cameras) {
        GLuint target = framebuffer;
        int x = column.left, w = column.width, h = column.height;
        // Null stands for the framebuffer passed in; a render texture is known by its surface's
        // address.
        const void* key = nullptr;
        if (camera->targetTexture) {
            RenderTarget* surface = _textures.TargetFor(camera->targetTexture);
            if (!surface) {
                continue;
            }
            target = surface->framebuffer();
            x = 0;
            w = surface->width();
            h = surface->height();
            key = surface;
        } else {
            screenDrawn = true;
        }
        // Of two screen cameras at depths 0 and 1, the first gets true and the second false.
        bool first = std::find(cleared.begin(), cleared.end(), key) == cleared.end();
        if (first) {
            cleared.push_back(key);
        }
        glBindFramebuffer(GL_FRAMEBUFFER, target);
        glViewport(x, 0, w, h);
        // Clears stay inside the column.
        glScissor(x, 0, w, h);
        _world.Draw(*camera, _scene, lighting, first, _stats);
        _stats.cameras += 1;
    }
    // The last camera may have left a render texture bound, and the UI draws into whatever is
    // bound here.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(column.left, 0, column.width, column.height);
    glScissor(column.left, 0, column.width, column.height);
    if (!screenDrawn) {
        // Without a camera on the screen the UI still needs a clean background.
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
}

void Renderer::ClearBeside(GLuint framebuffer, Column column, int surfaceWidth) {
    if (column.left <= 0 && column.width >= surfaceWidth) {
        return;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // A clear obeys the scissor but not the viewport, so the scissor must be off to reach beyond
    // the column. This also fills the column itself, which is why it has to run before the
    // cameras.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, surfaceWidth, column.height);
    glClearColor(0.11f, 0.1f, 0.12f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Renderer::Render(Engine& engine, GLuint framebuffer, Column column, int surfaceWidth) {
    _stats = FrameStats{};
    _textures.BeginFrame();
    _meshes.BeginFrame();
    _scene.Collect(engine);
    ClearBeside(framebuffer, column, surfaceWidth);
    glEnable(GL_SCISSOR_TEST);
    DrawCameras(engine, framebuffer, column);
    _ui.Draw(_scene, column.width, column.height, _stats);
    _uiParticles.DrawOverUi(column.width, column.height, _scene.uiParticles(), _stats);
    glDisable(GL_SCISSOR_TEST);
    // Read after the UI passes, so that their uploads count too.
    _stats.uploads = _textures.uploadsThisFrame() + _meshes.uploadsThisFrame();
    // The 120th call sweeps both caches and starts the count again.
    if (++_framesSinceSweep >= kFramesBetweenSweeps) {
        _framesSinceSweep = 0;
        _textures.Sweep();
        _meshes.Sweep();
    }
}

}  // namespace engine::gles
