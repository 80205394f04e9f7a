#pragma once
// Draws what one camera sees: the meshes of renderers in its culling mask, opaque ones first,
// then see-through ones far to near, then particles. Materials are read as follows: _BaseColor
// and _BaseMap (with its offset and scale) colour the surface; the shader "Unlit" skips the
// lighting; a float _Cull of 0 draws both sides; alpha below 1 or a render queue from 3000 on
// blends. Renderers that draw the same submesh with the same texture, lighting and sides go out
// as one instanced call, their placements and colours per instance (see-through ones only
// while they follow each other in the far-to-near order).

#include <cstdint>
#include <vector>

#include "platform/backends/gles/frame_scene.h"
#include "platform/backends/gles/frame_stats.h"
#include "platform/backends/gles/gpu_meshes.h"
#include "platform/backends/gles/gpu_textures.h"
#include "platform/backends/gles/merged_meshes.h"
#include "platform/backends/gles/particle_batch.h"
#include "platform/backends/gles/shader_program.h"
#include "platform/render/mesh.h"

namespace engine {
class Camera;
class Lighting;
class Material;
}  // namespace engine

namespace engine::gles {

class WorldPass {
  public:
    // Shaders by name: "Unlit", "Soap" (creamy, light passing through its edges), "Metal"
    // (polished, a bright sheen); any other name is plainly lit.
    enum Shading { kUnlit = 0, kLit = 1, kSoap = 2, kMetal = 3 };
    WorldPass(GpuTextures& textures, GpuMeshes& meshes) : _textures(textures), _meshes(meshes) {}
    ~WorldPass();
    WorldPass(const WorldPass&) = delete;
    WorldPass& operator=(const WorldPass&) = delete;

    bool Initialise();
    // Into the bound framebuffer, whose viewport is set; clears the colour first when asked
    // (the first camera on a target), the depth always.
    void Draw(const Camera& camera, const FrameScene& scene, const Lighting& lighting,
              bool clearColor, FrameStats& stats);

  private:
    struct Item {
        const GpuMesh* mesh;
        GpuMesh::Range range;
        const Material* material;
        const Mat4* toWorld;
        float depth;
        const Mesh* source;  // nullptr for posed skinned meshes
        int submesh;
    };
    // What must be equal for items to share a draw call.
    struct BatchKey {
        const GpuMesh* mesh;
        std::uint32_t first;
        GLuint texture;
        int shading;  // kUnlit, kLit, kSoap or kMetal of the shader
        bool twoSided, mirrored;
        std::uint32_t count;  // indices
        bool operator==(const BatchKey&) const = default;
    };
    // Items [begin, end) of the instance data, drawn with one call.
    struct Batch {
        BatchKey key;
        std::size_t begin, end;
    };
    void Gather(const Camera& camera, const FrameScene& scene);
    BatchKey KeyOf(const Item& item);
    static void WriteInstance(const Item& item, float* out);
    // Opaque items grouped by key in the order keys first appear; blended ones in their order,
    // neighbours with one key merged.
    void MakeBatches(const std::vector<Item>& items, bool keepOrder, std::vector<Batch>& out);
    void DrawBatch(const Batch& batch, FrameStats& stats);
    void ApplyKeyState(const BatchKey& key);
    // Opaque items of batches of a few small meshes go to _merged; true for each batch
    // that went.
    std::vector<bool> MergeLoneItems();
    void DrawMerged(FrameStats& stats);
    void SetCasters(const std::vector<DrawnCaster>& casters);

    GpuTextures& _textures;
    GpuMeshes& _meshes;
    ShaderProgram _lit;
    ParticleBatch _particles;
    MergedMeshes _merged;
    std::vector<BatchKey> _mergedKeys;  // per merged group
    Mesh _posed;
    std::vector<Item> _opaque;
    std::vector<Item> _blended;
    std::vector<Batch> _opaqueBatches, _blendedBatches;
    std::vector<std::size_t> _order;  // scratch: item indices grouped by key
    std::vector<float> _instances;    // per instance: model, normal matrix, colour, uv transform
    GLuint _instanceBuffer = 0;
};

}  // namespace engine::gles
