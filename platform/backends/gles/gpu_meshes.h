#pragma once
// The GL copies of the game's meshes (positions, normals, uvs and the submeshes' triangles in
// one buffer pair), uploaded on first use and again after the mesh changes. Skinned renderers
// get a buffer of their own that takes the posed mesh every frame.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/backends/gles/gl.h"
#include "platform/render/mesh.h"

namespace engine::gles {

struct GpuMesh {
    struct Range {
        std::uint32_t first = 0;  // index into the index buffer
        std::uint32_t count = 0;
    };
    GLuint vao = 0, vertices = 0, indices = 0;
    std::vector<Range> submeshes;
    std::uint64_t revision = 0;
    bool uploaded = false;
};

class GpuMeshes {
  public:
    GpuMeshes() = default;
    ~GpuMeshes();
    GpuMeshes(const GpuMeshes&) = delete;
    GpuMeshes& operator=(const GpuMeshes&) = delete;

    const GpuMesh& Get(const std::shared_ptr<Mesh>& mesh);
    // Uploads `posed` into the buffers kept for the renderer `owner` (an instance id).
    const GpuMesh& Posed(int owner, const Mesh& posed);
    // Frees the copies of meshes nobody holds and of skinned renderers not drawn since the
    // last sweep.
    void Sweep();
    int uploadsThisFrame() const { return _uploads; }
    void BeginFrame() { _uploads = 0; }

  private:
    struct Entry {
        std::weak_ptr<Mesh> source;
        GpuMesh gpu;
    };
    struct PosedEntry {
        GpuMesh gpu;
        bool used = true;
    };
    void Upload(const Mesh& mesh, GpuMesh& gpu, GLenum usage);

    std::unordered_map<const Mesh*, Entry> _meshes;
    std::unordered_map<int, PosedEntry> _posed;
    std::vector<float> _scratch;
    std::vector<std::uint32_t> _indexScratch;
    int _uploads = 0;
};

}  // namespace engine::gles
