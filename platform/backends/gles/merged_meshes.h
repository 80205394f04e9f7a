#pragma once
// Small meshes that few renderers share (each piece of a bar's marked top slice has a shape of
// its own, shared only by the bars of its level) would cost a draw call each. Those with the same
// texture, shading and sides are put together in world space every frame and go out as one call: a
// few thousand vertices moved on the CPU instead of dozens of calls.

#include <cstdint>
#include <vector>

#include "platform/backends/gles/gl.h"
#include "platform/render/matrix.h"
#include "platform/render/mesh.h"

namespace engine::gles {

class MergedMeshes {
  public:
    // Meshes up to this many vertices are merged; bigger ones are cheaper drawn as they are.
    static constexpr std::size_t kMaxVertices = 1200;
    // Batches of more copies than this are left to instancing.
    static constexpr std::size_t kMaxInstances = 8;

    ~MergedMeshes();
    bool Initialise();
    void Clear();
    // Adds the submesh's triangles, placed by `toWorld`, coloured and with the uv transform,
    // to group `group` (groups are drawn in the order they were first used).
    void Add(int group, const Mesh& mesh, int submesh, const Mat4& toWorld, Color color,
             const float uvTransform[4]);
    int groupCount() const { return static_cast<int>(_groups.size()); }
    // Uploads everything and draws group `group`; the lit program is in use and its
    // per-group settings set. Returns the triangles drawn.
    void Upload();
    int Draw(int group);

  private:
    struct Group {
        std::vector<float> vertices;
        std::vector<std::uint32_t> indices;
        std::size_t firstIndex = 0;  // in the uploaded index buffer
        std::size_t baseVertex = 0;  // in the uploaded vertex buffer
    };
    std::vector<Group> _groups;
    std::vector<float> _vertexData;
    std::vector<std::uint32_t> _indexData;
    GLuint _vao = 0, _vertexBuffer = 0, _indexBuffer = 0;
};

}  // namespace engine::gles
