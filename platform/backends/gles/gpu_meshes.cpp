/*
 * Keeps vertex and index buffers on the GPU in step with the meshes. Get uploads shared meshes
 * only when they are new or their revision has moved on, while Posed uploads on each call. Both go
 * through Upload, which interleaves the vertices in scratch vectors that are reused between calls.
 * Sweep drops stale entries, so a returned reference should not be kept across it. A current GL
 * context is needed throughout, including in the destructor.
 */
#include "platform/backends/gles/gpu_meshes.h"

#include "platform/backends/gles/shaders.h"

namespace engine::gles {

namespace {
constexpr int kFloatsPerVertex = 8;  // position, normal, uv

void Free(GpuMesh& gpu) {
    glDeleteVertexArrays(1, &gpu.vao);
    glDeleteBuffers(1, &gpu.vertices);
    glDeleteBuffers(1, &gpu.indices);
    // Resetting the names to 0 makes a later Upload create the objects afresh.
    gpu = GpuMesh{};
}
}  // namespace

GpuMeshes::~GpuMeshes() {
    for (auto& [key, entry] : _meshes) {
        Free(entry.gpu);
    }
    for (auto& [key, entry] : _posed) {
        Free(entry.gpu);
    }
}

void GpuMeshes::Upload(const Mesh& mesh, GpuMesh& gpu, GLenum usage) {
    // The vertex array remembers the attribute layout and the index buffer, so this setup is
    // needed only once per copy. The stride is 32 bytes, with the normal at byte 12 and the uv at
    // byte 24.
    if (!gpu.vao) {
        glGenVertexArrays(1, &gpu.vao);
        glGenBuffers(1, &gpu.vertices);
        glGenBuffers(1, &gpu.indices);
        glBindVertexArray(gpu.vao);
        glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices);
        GLsizei stride = kFloatsPerVertex * sizeof(float);
        glEnableVertexAttribArray(shaders::kPosition);
        glVertexAttribPointer(shaders::kPosition, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
        glEnableVertexAttribArray(shaders::kNormal);
        glVertexAttribPointer(shaders::kNormal, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(3 * sizeof(float)));
        glEnableVertexAttribArray(shaders::kUv);
        glVertexAttribPointer(shaders::kUv, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(6 * sizeof(float)));
    }
    const auto& positions = mesh.vertices();
    const auto& normals = mesh.normals();
    const auto& uvs = mesh.uv();
    _scratch.resize(positions.size() * kFloatsPerVertex);
    for (std::size_t i = 0; i < positions.size(); ++i) {
        // Meshes without normals face up, without uvs sample one texel: both still draw.
        Vec3 n = i < normals.size() ? normals[i] : Vec3::Up();
        Vec2 uv = i < uvs.size() ? uvs[i] : Vec2{};
        float* v = &_scratch[i * kFloatsPerVertex];
        v[0] = positions[i].x, v[1] = positions[i].y, v[2] = positions[i].z;
        v[3] = n.x, v[4] = n.y, v[5] = n.z;
        v[6] = uv.x, v[7] = uv.y;
    }
    _indexScratch.clear();
    gpu.submeshes.clear();
    for (int s = 0; s < mesh.subMeshCount(); ++s) {
        const auto& triangles = mesh.GetTriangles(s);
        // The start is taken before the indices are appended. Submeshes of 6 and 12 indices become
        // the ranges {0, 6} and {6, 12}, counted in indices, not bytes.
        gpu.submeshes.push_back({static_cast<std::uint32_t>(_indexScratch.size()),
                                 static_cast<std::uint32_t>(triangles.size())});
        _indexScratch.insert(_indexScratch.end(), triangles.begin(), triangles.end());
    }
    // Binding the vertex array brings back its index buffer, but not the GL_ARRAY_BUFFER binding,
    // which has to be set again before the vertex upload.
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_scratch.size() * sizeof(float)),
                 _scratch.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(_indexScratch.size() * sizeof(std::uint32_t)),
                 _indexScratch.data(), usage);
    // Unbinding keeps a later index buffer binding from being recorded in this vertex array.
    glBindVertexArray(0);
    gpu.revision = mesh.revision();
    gpu.uploaded = true;
    ++_uploads;
}

const GpuMesh& GpuMeshes::Get(const std::shared_ptr<Mesh>& mesh) {
    Entry& entry = _meshes[mesh.get()];
    // The map key is only an address, which a new mesh can take over from a dead one. Comparing
    // the owner catches that, since the revision alone could happen to match. The mesh must not be
    // null, as it is dereferenced below.
    if (entry.source.lock() != mesh) {
        entry.source = mesh;
        entry.gpu.uploaded = false;
    }
    if (!entry.gpu.uploaded || entry.gpu.revision != mesh->revision()) {
        Upload(*mesh, entry.gpu, GL_STATIC_DRAW);
    }
    return entry.gpu;
}

const GpuMesh& GpuMeshes::Posed(int owner, const Mesh& posed) {
    PosedEntry& entry = _posed[owner];
    // Marks the entry as drawn, so the next Sweep keeps it.
    entry.used = true;
    Upload(posed, entry.gpu, GL_STREAM_DRAW);
    return entry.gpu;
}

void GpuMeshes::Sweep() {
    for (auto it = _meshes.begin(); it != _meshes.end();) {
        if (it->second.source.expired()) {
            Free(it->second.gpu);
            it = _meshes.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = _posed.begin(); it != _posed.end();) {
        // An entry used since the last sweep survives and has its flag cleared. If Posed is not
        // called for it again, the following sweep frees it.
        if (!it->second.used) {
            Free(it->second.gpu);
            it = _posed.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
}

}  // namespace engine::gles
