#pragma once
// Draws what one camera sees: the meshes of renderers in its culling mask, opaque ones first,
// then see-through ones far to near, then particles. Materials are read as follows: _BaseColor
// and _BaseMap (with its offset and scale) colour the surface; the shader "Unlit" skips the
// lighting; a float _Cull of 0 draws both sides; alpha below 1 or a render queue from 3000 on
// blends.

#include <vector>

#include "platform/backends/gles/frame_scene.h"
#include "platform/backends/gles/frame_stats.h"
#include "platform/backends/gles/gpu_meshes.h"
#include "platform/backends/gles/gpu_textures.h"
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
    WorldPass(GpuTextures& textures, GpuMeshes& meshes) : _textures(textures), _meshes(meshes) {}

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
    };
    void Gather(const Camera& camera, const FrameScene& scene);
    void DrawItem(const Item& item, FrameStats& stats);

    GpuTextures& _textures;
    GpuMeshes& _meshes;
    ShaderProgram _lit;
    ParticleBatch _particles;
    Mesh _posed;
    std::vector<Item> _opaque;
    std::vector<Item> _blended;
};

}  // namespace engine::gles
