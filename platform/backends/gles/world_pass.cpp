#include "platform/backends/gles/world_pass.h"

#include <algorithm>

#include "platform/backends/gles/shaders.h"
#include "platform/render/camera.h"
#include "platform/render/lighting.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/render/skinned_mesh_renderer.h"

namespace engine::gles {

namespace {

bool IsBlended(const Material& material) {
    return material.renderQueue >= 3000 || material.color().a < 0.999f;
}

float Determinant3(const Mat4& m) {
    return m.at(0, 0) * (m.at(1, 1) * m.at(2, 2) - m.at(1, 2) * m.at(2, 1)) -
           m.at(0, 1) * (m.at(1, 0) * m.at(2, 2) - m.at(1, 2) * m.at(2, 0)) +
           m.at(0, 2) * (m.at(1, 0) * m.at(2, 1) - m.at(1, 1) * m.at(2, 0));
}

void SetColor(GLint location, Color c) {
    glUniform3f(location, c.r, c.g, c.b);
}

}  // namespace

bool WorldPass::Initialise() {
    return _lit.Build("lit", shaders::kLitVertex, shaders::kLitFragment) && _particles.Initialise();
}

void WorldPass::Gather(const Camera& camera, const FrameScene& scene) {
    _opaque.clear();
    _blended.clear();
    Vec3 eye = camera.transform()->position();
    Vec3 forward = camera.transform()->forward();
    for (const DrawnRenderer& drawn : scene.renderers()) {
        if (!(camera.cullingMask & (1 << drawn.layer))) {
            continue;
        }
        const GpuMesh* gpu = nullptr;
        if (auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(drawn.renderer)) {
            if (!skinned->sharedMesh()) {
                continue;
            }
            skinned->BakeMesh(_posed);
            gpu = &_meshes.Posed(skinned->GetInstanceID(), _posed);
        } else if (std::shared_ptr<Mesh> mesh = drawn.renderer->DrawnMesh()) {
            gpu = &_meshes.Get(mesh);
        } else {
            continue;
        }
        const auto& materials = drawn.renderer->sharedMaterials();
        Vec3 origin{drawn.toWorld.at(0, 3), drawn.toWorld.at(1, 3), drawn.toWorld.at(2, 3)};
        float depth = Dot(origin - eye, forward);
        std::size_t count = std::min(materials.size(), gpu->submeshes.size());
        for (std::size_t i = 0; i < count; ++i) {
            const Material* material = materials[i].get();
            if (!material || gpu->submeshes[i].count == 0) {
                continue;
            }
            Item item{gpu, gpu->submeshes[i], material, &drawn.toWorld, depth};
            (IsBlended(*material) ? _blended : _opaque).push_back(item);
        }
    }
    std::stable_sort(_blended.begin(), _blended.end(), [](const Item& a, const Item& b) {
        return a.material->renderQueue != b.material->renderQueue
                   ? a.material->renderQueue < b.material->renderQueue
                   : a.depth > b.depth;
    });
}

void WorldPass::DrawItem(const Item& item, FrameStats& stats) {
    const Material& material = *item.material;
    const Mat4& model = *item.toWorld;
    Mat4 normal = model.Inverse().Transposed();
    float normal3[9] = {normal.at(0, 0), normal.at(1, 0), normal.at(2, 0),
                        normal.at(0, 1), normal.at(1, 1), normal.at(2, 1),
                        normal.at(0, 2), normal.at(1, 2), normal.at(2, 2)};
    glUniformMatrix4fv(_lit.Uniform("u_model"), 1, GL_FALSE, &model.m[0][0]);
    glUniformMatrix3fv(_lit.Uniform("u_normalMatrix"), 1, GL_FALSE, normal3);
    Color c = material.color();
    glUniform4f(_lit.Uniform("u_color"), c.r, c.g, c.b, c.a);
    Vec2 scale = material.mainTextureScale(), offset = material.mainTextureOffset();
    glUniform4f(_lit.Uniform("u_uvTransform"), scale.x, scale.y, offset.x, offset.y);
    glUniform1f(_lit.Uniform("u_lit"), material.shader() == "Unlit" ? 0.0f : 1.0f);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _textures.Get(material.mainTexture()));

    bool twoSided = material.HasProperty("_Cull") && material.GetFloat("_Cull") == 0;
    if (twoSided) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
        // Meshes wind clockwise seen from outside; a mirroring scale turns them over.
        glFrontFace(Determinant3(model) < 0 ? GL_CCW : GL_CW);
    }
    glBindVertexArray(item.mesh->vao);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(item.range.count), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(item.range.first * sizeof(std::uint32_t)));
    stats.drawCalls += 1;
    stats.triangles += static_cast<int>(item.range.count / 3);
    stats.meshes += 1;
}

void WorldPass::Draw(const Camera& camera, const FrameScene& scene, const Lighting& lighting,
                     bool clearColor, FrameStats& stats) {
    if (clearColor) {
        Color b = camera.backgroundColor;
        glClearColor(b.r, b.g, b.b, 1);
    }
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT | (clearColor ? GL_COLOR_BUFFER_BIT : 0));
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);

    Mat4 viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
    Gather(camera, scene);
    _lit.Use();
    glUniformMatrix4fv(_lit.Uniform("u_viewProjection"), 1, GL_FALSE, &viewProjection.m[0][0]);
    Vec3 toLight = (-lighting.direction).Normalized();
    glUniform3f(_lit.Uniform("u_toLight"), toLight.x, toLight.y, toLight.z);
    SetColor(_lit.Uniform("u_lightColor"), lighting.lightColor);
    SetColor(_lit.Uniform("u_ambient"), lighting.ambientColor);
    glUniform1f(_lit.Uniform("u_rim"), lighting.rimStrength);
    Vec3 eye = camera.transform()->position();
    glUniform3f(_lit.Uniform("u_cameraPosition"), eye.x, eye.y, eye.z);
    glUniform1i(_lit.Uniform("u_baseMap"), 0);

    glDisable(GL_BLEND);
    for (const Item& item : _opaque) {
        DrawItem(item, stats);
    }
    if (!_blended.empty()) {
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        for (const Item& item : _blended) {
            DrawItem(item, stats);
        }
        glDepthMask(GL_TRUE);
    }
    glBindVertexArray(0);
    _particles.Draw(camera, viewProjection, scene.particles(), stats);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
}

}  // namespace engine::gles
