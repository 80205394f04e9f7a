/*
 * Gathers small meshes into groups on the CPU and draws each group with a single call. Initialise
 * runs once with a GL context; after that each round goes Clear, Add for every mesh, Upload, then
 * Draw per group. Add moves vertices into world space and numbers indices within their group.
 * Upload joins the groups into one buffer pair and renumbers the indices to match. Draw depends on
 * the offsets Upload recorded, so nothing may be added between the two.
 */
#include "platform/backends/gles/merged_meshes.h"

#include "platform/backends/gles/shaders.h"

namespace engine::gles {

namespace {
// Position, normal, uv, colour and uv transform: 16 floats, or 64 bytes, per vertex.
constexpr std::size_t kFloatsPerVertex = 3 + 3 + 2 + 4 + 4;
}

MergedMeshes::~MergedMeshes() {
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteBuffers(1, &_indexBuffer);
    glDeleteVertexArrays(1, &_vao);
}

bool MergedMeshes::Initialise() {
    glGenVertexArrays(1, &_vao);
    glGenBuffers(1, &_vertexBuffer);
    glGenBuffers(1, &_indexBuffer);
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    const GLsizei stride = kFloatsPerVertex * sizeof(float);
    auto attribute = [&](GLuint location, GLint size, std::size_t floats) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(floats * sizeof(float)));
        // A divisor of 0 advances the attribute per vertex. Colour and uv transform need that
        // here, because one draw call mixes meshes with different values.
        glVertexAttribDivisor(location, 0);
    };
    attribute(shaders::kPosition, 3, 0);
    attribute(shaders::kNormal, 3, 3);
    attribute(shaders::kUv, 2, 6);
    attribute(shaders::kInstanceColor, 4, 8);
    attribute(shaders::kInstanceUvTransform, 4, 12);
    glBindVertexArray(0);
    return _vao != 0;
}

void MergedMeshes::Clear() {
    _groups.clear();
}

void MergedMeshes::Add(int group, const Mesh& mesh, int submesh, const Mat4& toWorld, Color color,
                       const float uvTransform[4]) {
    // Group numbers may skip ahead. The groups in between are created empty, and Draw returns 0
    // for them.
    if (static_cast<int>(_groups.size()) <= group) {
        _groups.resize(static_cast<std::size_t>(group) + 1);
    }
    Group& into = _groups[static_cast<std::size_t>(group)];
    // The inverse transpose keeps normals perpendicular to their surface under uneven scaling: a
    // scale of (2, 1, 1) turns the normal (1, 1, 0) into (0.5, 1, 0). The length is not restored
    // here.
    Mat4 normalMatrix = toWorld.Inverse().Transposed();
    const auto& positions = mesh.vertices();
    const auto& normals = mesh.normals();
    const auto& uvs = mesh.uv();
    // Indices count from the mesh's own first vertex, so they are shifted by what the group
    // already holds: after 24 vertices, index 3 becomes 27. All the mesh's vertices are copied,
    // even for one submesh, so that its indices stay valid.
    auto base = static_cast<std::uint32_t>(into.vertices.size() / kFloatsPerVertex);
    for (std::size_t i = 0; i < positions.size(); ++i) {
        Vec3 p = toWorld.MultiplyPoint3x4(positions[i]);
        Vec3 n = normalMatrix.MultiplyVector(i < normals.size() ? normals[i] : Vec3::Up());
        Vec2 uv = i < uvs.size() ? uvs[i] : Vec2{};
        for (float v : {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y, color.r, color.g, color.b,
                        color.a, uvTransform[0], uvTransform[1], uvTransform[2], uvTransform[3]}) {
            into.vertices.push_back(v);
        }
    }
    for (std::uint32_t index : mesh.GetTriangles(submesh)) {
        into.indices.push_back(base + index);
    }
}

void MergedMeshes::Upload() {
    _vertexData.clear();
    _indexData.clear();
    for (Group& group : _groups) {
        group.baseVertex = _vertexData.size() / kFloatsPerVertex;
        group.firstIndex = _indexData.size();
        _vertexData.insert(_vertexData.end(), group.vertices.begin(), group.vertices.end());
        for (std::uint32_t index : group.indices) {
            // OpenGL ES 3.0 has no draw call with a base vertex, so the group's offset is added to
            // the indices themselves. If 100 vertices come before the group, its index 27 becomes
            // 127.
            _indexData.push_back(index + static_cast<std::uint32_t>(group.baseVertex));
        }
    }
    // With no indices at all, Draw returns early for each group, so the old buffer contents are
    // never used.
    if (_indexData.empty()) {
        return;
    }
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertexData.size() * sizeof(float)),
                 _vertexData.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(_indexData.size() * sizeof(std::uint32_t)),
                 _indexData.data(), GL_STREAM_DRAW);
}

int MergedMeshes::Draw(int group) {
    const Group& g = _groups[static_cast<std::size_t>(group)];
    if (g.indices.empty()) {
        return 0;
    }
    glBindVertexArray(_vao);
    // Already in world space: the placement attributes stand still at the identity.
    for (GLuint column = 0; column < 4; ++column) {
        // These locations have no array enabled in this vertex array, so the shader reads the
        // constant values. They belong to the context, not to the vertex array, and are therefore
        // set on every draw. A matrix takes one location per column.
        glVertexAttrib4f(shaders::kInstanceModel + column, column == 0 ? 1.0f : 0.0f,
                         column == 1 ? 1.0f : 0.0f, column == 2 ? 1.0f : 0.0f,
                         column == 3 ? 1.0f : 0.0f);
    }
    for (GLuint column = 0; column < 3; ++column) {
        glVertexAttrib3f(shaders::kInstanceNormalMatrix + column, column == 0 ? 1.0f : 0.0f,
                         column == 1 ? 1.0f : 0.0f, column == 2 ? 1.0f : 0.0f);
    }
    // The offset is in bytes: a group starting at index 300 begins at byte 1200.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(g.indices.size()), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(g.firstIndex * sizeof(std::uint32_t)));
    return static_cast<int>(g.indices.size() / 3);
}

}  // namespace engine::gles
