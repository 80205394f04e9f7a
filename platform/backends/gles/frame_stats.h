#pragma once
// What one drawn frame cost the GPU side: draw calls, triangles and uploads, for the budget
// report and the frame-time log.

namespace engine::gles {

struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
    int cameras = 0;
    int meshes = 0;
    int particles = 0;
    int graphics = 0;
    int uiBatches = 0;
    int uploads = 0;
};

}  // namespace engine::gles
