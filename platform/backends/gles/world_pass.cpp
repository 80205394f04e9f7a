/*
 * Draws one camera's view by turning renderers into items, items into batches, and batches into
 * instanced or merged draw calls. Gather splits the items into opaque and blended, and MakeBatches
 * groups each list and writes both into the one _instances array, which Draw uploads before the
 * first call. MergeLoneItems then moves small opaque batches over to _merged, using the _order and
 * _opaqueBatches that the opaque MakeBatches call left behind, so _opaque must not change in
 * between. Items hold bare pointers to meshes, materials and placements, which must stay valid
 * until Draw ends.
 */
#include "platform/backends/gles/world_pass.h"

#include <algorithm>

#include "platform/backends/gles/shaders.h"
#include "platform/render/camera.h"
#include "platform/render/lighting.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/render/shadow_caster.h"
#include "platform/render/skinned_mesh_renderer.h"

namespace engine::gles {

namespace {

// Either condition is enough: a material with alpha 1 in queue 3000 blends, and so does one with
// alpha 0.5 in queue 2000. The margin keeps an alpha such as 0.9995 opaque.
bool IsBlended(const Material& material) {
    return material.renderQueue >= 3000 || material.color().a < 0.999f;
}

// Determinant of the upper-left 3×3 part, leaving out the translation. Its sign tells mirroring:
// scale (-1, 1, 1) gives -1, while (-1, -1, 1) gives 1, as two flips make a rotation.
float Determinant3(const Mat4& m) {
    return m.at(0, 0) * (m.at(1, 1) * m.at(2, 2) - m.at(1, 2) * m.at(2, 1)) -
           m.at(0, 1) * (m.at(1, 0) * m.at(2, 2) - m.at(1, 2) * m.at(2, 0)) +
           m.at(0, 2) * (m.at(1, 0) * m.at(2, 1) - m.at(1, 1) * m.at(2, 0));
}

// Model matrix, normal matrix, colour and uv transform: 33 floats, or 132 bytes. WriteInstance's
// order and the offsets in DrawBatch must change together with this sum.
constexpr std::size_t kFloatsPerInstance = 16 + 9 + 4 + 4;

void SetColor(GLint location, Color c) {
    glUniform3f(location, c.r, c.g, c.b);
}

}  // namespace

WorldPass::~WorldPass() {
    glDeleteBuffers(1, &_instanceBuffer);
}

// The chain stops at the first part that fails, leaving later ones uninitialised.
bool WorldPass::Initialise() {
    glGenBuffers(1, &_instanceBuffer);
    return _lit.Build("lit", shaders::kLitVertex, shaders::kLitFragment) &&
           _particles.Initialise() && _merged.Initialise();
}

void WorldPass::Gather(const Camera& camera, const FrameScene& scene) {
    _opaque.clear();
    _blended.clear();
    Vec3 eye = camera.transform()->position();
    Vec3 forward = camera.transform()->forward();
    for (const DrawnRenderer& drawn : scene.renderers()) {
        // Layer 5 is drawn only if bit 5 (value 32) is set in the mask.
        if (!(camera.cullingMask & (1 << drawn.layer))) {
            continue;
        }
        const GpuMesh* gpu = nullptr;
        const Mesh* source = nullptr;  // the renderer keeps it alive through the frame
        if (auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(drawn.renderer)) {
            if (!skinned->sharedMesh()) {
                continue;
            }
            // _posed is one scratch mesh that the next skinned renderer overwrites. That is why
            // source stays null here: a kept pointer would show whichever pose was baked last.
            skinned->BakeMesh(_posed);
            gpu = &_meshes.Posed(skinned->GetInstanceID(), _posed);
        } else if (std::shared_ptr<Mesh> mesh = drawn.renderer->DrawnMesh()) {
            gpu = &_meshes.Get(mesh);
            source = mesh.get();
        } else {
            continue;
        }
        const auto& materials = drawn.renderer->sharedMaterials();
        Vec3 origin{drawn.toWorld.at(0, 3), drawn.toWorld.at(1, 3), drawn.toWorld.at(2, 3)};
        // Distance along the view direction, not straight from the eye: looking down z from the
        // origin, an object at (3, 0, 10) has depth 10. It is negative behind the camera.
        float depth = Dot(origin - eye, forward);
        // Submeshes and materials pair up by index; extra ones on either side are not drawn.
        std::size_t count = std::min(materials.size(), gpu->submeshes.size());
        for (std::size_t i = 0; i < count; ++i) {
            const Material* material = materials[i].get();
            if (!material || gpu->submeshes[i].count == 0) {
                continue;
            }
            Item item{gpu,    gpu->submeshes[i],  material, &drawn.toWorld, depth,
                      source, static_cast<int>(i)};
            (IsBlended(*material) ? _blended : _opaque).push_back(item);
        }
    }
    // The queue outranks distance: queue 3000 at depth 2 is drawn before queue 3100 at depth 50.
    // The sort is stable, so items equal in both keep their scene order.
    std::stable_sort(_blended.begin(), _blended.end(), [](const Item& a, const Item& b) {
        return a.material->renderQueue != b.material->renderQueue
                   ? a.material->renderQueue < b.material->renderQueue
                   : a.depth > b.depth;
    });
}

WorldPass::BatchKey WorldPass::KeyOf(const Item& item) {
    const Material& material = *item.material;
    bool twoSided = material.HasProperty("_Cull") && material.GetFloat("_Cull") == 0;
    const std::string& shader = material.shader();
    int shading = shader == "Unlit"   ? kUnlit
                  : shader == "Soap"  ? kSoap
                  : shader == "Metal" ? kMetal
                                      : kLit;
    // Colour and uv transform stay out of the key because they travel per instance. Mirroring is
    // forced to false for two-sided materials, which have no culling to turn over, so mirrored and
    // plain copies can share a batch.
    return {item.mesh, item.range.first, _textures.Get(material.mainTexture()), shading, twoSided,
            // Meshes wind clockwise seen from outside; a mirroring scale turns them over.
            !twoSided && Determinant3(*item.toWorld) < 0, item.range.count};
}

void WorldPass::WriteInstance(const Item& item, float* out) {
    const Mat4& model = *item.toWorld;
    // The inverse transpose keeps normals perpendicular under uneven scale: with scale (2, 1, 1),
    // the normal (1, 1, 0) becomes (0.5, 1, 0), where the model matrix would give (2, 1, 0).
    Mat4 normal = model.Inverse().Transposed();
    Color c = item.material->color();
    Vec2 scale = item.material->mainTextureScale(), offset = item.material->mainTextureOffset();
    const float* columns = &model.m[0][0];
    out = std::copy(columns, columns + 16, out);
    // Written column by column, since DrawBatch reads the matrix as three column attributes.
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row) {
            *out++ = normal.at(row, column);
        }
    }
    for (float value : {c.r, c.g, c.b, c.a, scale.x, scale.y, offset.x, offset.y}) {
        *out++ = value;
    }
}

void WorldPass::MakeBatches(const std::vector<Item>& items, bool keepOrder,
                            std::vector<Batch>& out) {
    out.clear();
    // Continues after the instances already stored: with 5 opaque ones written, the first blended
    // batch begins at 5. Draw therefore clears _instances once, before both calls.
    std::size_t at = _instances.size() / kFloatsPerInstance;
    if (keepOrder) {
        _instances.resize((at + items.size()) * kFloatsPerInstance);
        for (const Item& item : items) {
            BatchKey key = KeyOf(item);
            // Compares with the last batch only, so keys A, B, A stay three batches and the
            // far-to-near order holds.
            if (out.empty() || !(out.back().key == key)) {
                out.push_back({key, at, at});
            }
            WriteInstance(item, &_instances[at++ * kFloatsPerInstance]);
            out.back().end = at;
        }
        return;
    }
    // Which batch each item joins, the batches in the order their keys first appear; a
    // batch's end counts its items until the instances are laid out.
    _order.resize(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        BatchKey key = KeyOf(items[i]);
        std::size_t found = 0;
        while (found < out.size() && !(out[found].key == key)) {
            ++found;
        }
        if (found == out.size()) {
            out.push_back({key, 0, 0});
        }
        out[found].end += 1;
        _order[i] = found;
    }
    // Turns counts into ranges: counts 3 and 2 from 0 give begins 0 and 3. Each end goes back to
    // its begin to serve as the write position for the next loop.
    for (Batch& batch : out) {
        batch.begin = at;
        at += batch.end;
        batch.end = batch.begin;
    }
    _instances.resize(at * kFloatsPerInstance);
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Writing the item also advances its batch's end, which reaches begin plus count once all
        // items are placed.
        WriteInstance(items[i], &_instances[out[_order[i]].end++ * kFloatsPerInstance]);
    }
}

// Needs _lit in use and _instances already uploaded. The instance attributes are set again for
// each batch, because batches can share a mesh's vertex array but start at different instances.
void WorldPass::DrawBatch(const Batch& batch, FrameStats& stats) {
    const BatchKey& key = batch.key;
    glBindVertexArray(key.mesh->vao);
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    const GLsizei stride = kFloatsPerInstance * sizeof(float);
    auto at = [&](std::size_t floats) {
        // The batch's start is built into the attribute offset: begin 2 and float 16 give (2 * 33
        // + 16) * 4 = 328 bytes.
        return reinterpret_cast<const void*>((batch.begin * kFloatsPerInstance + floats) *
                                             sizeof(float));
    };
    auto attribute = [&](GLuint location, GLint size, std::size_t floats) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, stride, at(floats));
        // A divisor of 1 moves to the next value per instance instead of per vertex.
        glVertexAttribDivisor(location, 1);
    };
    for (GLuint column = 0; column < 4; ++column) {
        attribute(shaders::kInstanceModel + column, 4, column * 4);
    }
    for (GLuint column = 0; column < 3; ++column) {
        attribute(shaders::kInstanceNormalMatrix + column, 3, 16 + column * 3);
    }
    // The colour follows 16 + 9 floats, and the uv transform the colour's 4.
    attribute(shaders::kInstanceColor, 4, 25);
    attribute(shaders::kInstanceUvTransform, 4, 29);

    ApplyKeyState(key);
    auto instances = static_cast<GLsizei>(batch.end - batch.begin);
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(key.count), GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(key.first * sizeof(std::uint32_t)),
                            instances);
    stats.drawCalls += 1;
    stats.triangles += static_cast<int>(key.count / 3) * instances;
    stats.meshes += instances;
}

// Sets the state shared by instanced and merged draws. The uniform goes to the program in use, so
// _lit must be current.
void WorldPass::ApplyKeyState(const BatchKey& key) {
    glUniform1i(_lit.Uniform("u_shading"), key.shading);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, key.texture);
    if (key.twoSided) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
        glFrontFace(key.mirrored ? GL_CCW : GL_CW);
    }
}

std::vector<bool> WorldPass::MergeLoneItems() {
    _merged.Clear();
    _mergedKeys.clear();
    std::vector<bool> merged(_opaqueBatches.size(), false);
    for (std::size_t i = 0; i < _opaque.size(); ++i) {
        std::size_t b = _order[i];
        const Batch& batch = _opaqueBatches[b];
        const Item& item = _opaque[i];
        // Posed meshes have no source to copy from, and large or often repeated meshes stay
        // instanced. The outcome must be the same for all items of a batch, since merged[b] takes
        // the whole batch out of the instanced draws.
        if (batch.end - batch.begin > MergedMeshes::kMaxInstances || !item.source ||
            item.source->vertices().size() > MergedMeshes::kMaxVertices) {
            continue;
        }
        BatchKey key = batch.key;
        // Clearing the mesh and its index range leaves only texture, shading and sides, so
        // different meshes can land in one group.
        key.mesh = nullptr, key.first = 0, key.count = 0;
        std::size_t group = 0;
        while (group < _mergedKeys.size() && !(_mergedKeys[group] == key)) {
            ++group;
        }
        if (group == _mergedKeys.size()) {
            _mergedKeys.push_back(key);
        }
        Vec2 scale = item.material->mainTextureScale(), offset = item.material->mainTextureOffset();
        const float uv[4] = {scale.x, scale.y, offset.x, offset.y};
        _merged.Add(static_cast<int>(group), *item.source, item.submesh, *item.toWorld,
                    item.material->color(), uv);
        merged[b] = true;
    }
    _merged.Upload();
    return merged;
}

void WorldPass::DrawMerged(FrameStats& stats) {
    for (std::size_t group = 0; group < _mergedKeys.size(); ++group) {
        ApplyKeyState(_mergedKeys[group]);
        int triangles = _merged.Draw(static_cast<int>(group));
        stats.drawCalls += 1;
        stats.triangles += triangles;
    }
}

void WorldPass::SetCasters(const std::vector<DrawnCaster>& casters) {
    // Six floats per caster, the min and max corners, sent as two vec3 each. Casters past
    // kMaxShadowCasters are dropped, and unused places stay zero.
    float boxes[kMaxShadowCasters * 6] = {};
    auto count = static_cast<GLint>(std::min<std::size_t>(casters.size(), kMaxShadowCasters));
    for (GLint i = 0; i < count; ++i) {
        const DrawnCaster& c = casters[static_cast<std::size_t>(i)];
        float* out = &boxes[i * 6];
        out[0] = c.min.x, out[1] = c.min.y, out[2] = c.min.z;
        out[3] = c.max.x, out[4] = c.max.y, out[5] = c.max.z;
    }
    glUniform1i(_lit.Uniform("u_casterCount"), count);
    glUniform3fv(_lit.Uniform("u_casters[0]"), kMaxShadowCasters * 2, boxes);
}

void WorldPass::Draw(const Camera& camera, const FrameScene& scene, const Lighting& lighting,
                     bool clearColor, FrameStats& stats) {
    if (clearColor) {
        Color b = camera.backgroundColor;
        glClearColor(b.r, b.g, b.b, 1);
    }
    // glClear obeys the depth mask, so with writes off the depth buffer would keep its old
    // contents.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT | (clearColor ? GL_COLOR_BUFFER_BIT : 0));
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);

    Mat4 viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
    Gather(camera, scene);
    _lit.Use();
    glUniformMatrix4fv(_lit.Uniform("u_viewProjection"), 1, GL_FALSE, &viewProjection.m[0][0]);
    // The lighting direction is negated, as the shader gets the vector towards the light.
    Vec3 toLight = (-lighting.direction).Normalized();
    glUniform3f(_lit.Uniform("u_toLight"), toLight.x, toLight.y, toLight.z);
    SetColor(_lit.Uniform("u_lightColor"), lighting.lightColor);
    SetColor(_lit.Uniform("u_ambient"), lighting.ambientColor);
    glUniform1f(_lit.Uniform("u_rim"), lighting.rimStrength);
    glUniform2f(_lit.Uniform("u_shadow"), lighting.shadowStrength, lighting.shadowSoftness);
    SetCasters(scene.casters());
    Vec3 eye = camera.transform()->position();
    glUniform3f(_lit.Uniform("u_cameraPosition"), eye.x, eye.y, eye.z);
    glUniform1i(_lit.Uniform("u_baseMap"), 0);

    _instances.clear();
    MakeBatches(_opaque, false, _opaqueBatches);
    MakeBatches(_blended, true, _blendedBatches);
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    // Both lists are in _instances by now, so one upload serves the opaque and the blended
    // batches.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_instances.size() * sizeof(float)),
                 _instances.data(), GL_STREAM_DRAW);

    std::vector<bool> merged = MergeLoneItems();
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    glDisable(GL_BLEND);
    for (std::size_t b = 0; b < _opaqueBatches.size(); ++b) {
        if (!merged[b]) {
            DrawBatch(_opaqueBatches[b], stats);
        } else {
            stats.meshes += 1;
        }
    }
    DrawMerged(stats);
    if (!_blendedBatches.empty()) {
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // Blended surfaces are still tested against the opaque depth but write none, so a nearer
        // one does not block what is blended later.
        glDepthMask(GL_FALSE);
        for (const Batch& batch : _blendedBatches) {
            DrawBatch(batch, stats);
        }
        glDepthMask(GL_TRUE);
    }
    // Unbound so that later index buffer bindings don't alter the last mesh's vertex array.
    glBindVertexArray(0);
    _particles.Draw(camera, viewProjection, scene.particles(), stats);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
}

}  // namespace engine::gles
