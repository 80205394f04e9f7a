/*
 * Rebuilds the whole UI on the CPU for each Draw and sends it to GL in one upload. Draw empties
 * the vertex, index and batch lists, then AddGraphic sends images and texts through the shared
 * scratch _geometry to Append, which places the vertices and extends or opens a batch. Flush
 * uploads the lists and draws the batches in list order, which is what puts later graphics on top.
 * Initialise must have succeeded first, as it makes the atlas and buffers that the rest use.
 */
#include "platform/backends/gles/ui_pass.h"

#include <cstddef>

#include "platform/backends/gles/shaders.h"
#include "platform/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/image_geometry.h"
#include "platform/ui/outline.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/rich_text.h"

namespace engine::gles {

namespace {

constexpr float kRegularEdge = 128.0f / 255.0f;
constexpr float kBoldEdge = 0.40f;
constexpr float kPlainTexture = -1.0f;
// Alpha below this ends as byte 0 in a vertex anyway: 255 / 512 + 0.5 is about 0.998, which the
// cast in Byte cuts to 0.
constexpr float kInvisible = 1.0f / 512.0f;

// Rounds to nearest: 0.5 gives 127.5 + 0.5 = 128. The clamp comes first because casting a float
// outside the byte range is undefined.
std::uint8_t Byte(float channel) {
    return static_cast<std::uint8_t>(Clamp01(channel) * 255.0f + 0.5f);
}

Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

std::vector<TextRun> RunsOf(const TextGraphic& text) {
    if (auto* rich = dynamic_cast<const RichText*>(&text)) {
        return rich->runs();
    }
    return {TextRun{text.text(), text.color(), text.fontSize()}};
}

// The four diagonal copies an outline is made of.
constexpr Vec2 kOutlineSigns[4] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};

}  // namespace

// GL ignores the name 0, so this also works when Initialise stopped at the shader. The atlas is
// deleted here although _textures made it.
UiPass::~UiPass() {
    glDeleteTextures(1, &_atlas);
    glDeleteVertexArrays(1, &_vao);
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteBuffers(1, &_indexBuffer);
}

bool UiPass::Initialise() {
    if (!_program.Build("ui", shaders::kUiVertex, shaders::kUiFragment)) {
        return false;
    }
    const BakedFontData& font = _face.data();
    _atlas =
        _textures.MakeAlphaTexture(font.atlasWidth, font.atlasHeight, AtlasPixels(font).data());
    glGenVertexArrays(1, &_vao);
    glGenBuffers(1, &_vertexBuffer);
    glGenBuffers(1, &_indexBuffer);
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    // The vertex array records this binding, so it must be bound first. Flush relies on that to
    // fill the index buffer without binding it again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    GLsizei stride = sizeof(Vertex);
    glEnableVertexAttribArray(shaders::kPosition);
    glVertexAttribPointer(shaders::kPosition, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(shaders::kUv);
    glVertexAttribPointer(shaders::kUv, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(shaders::kColor);
    // GL_TRUE maps bytes 0 to 255 onto 0 to 1 for the shader.
    glVertexAttribPointer(shaders::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));
    glEnableVertexAttribArray(shaders::kEdge);
    glVertexAttribPointer(shaders::kEdge, 1, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, edge)));
    glBindVertexArray(0);
    return true;
}

void UiPass::Append(const UIGeometry& geometry, const Mat4& toWorld, Vec2 offset, Color color,
                    GLuint texture, float edge) {
    if (geometry.indices.empty()) {
        return;
    }
    // Geometry indices count from 0 within their own shape, so they are shifted by the vertices
    // already stored: with 8 present, index 2 becomes 10.
    auto base = static_cast<std::uint32_t>(_vertices.size());
    std::uint8_t rgba[4] = {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};
    for (const UIVertex& v : geometry.vertices) {
        Vec3 p = toWorld.MultiplyPoint3x4({v.position.x + offset.x, v.position.y + offset.y, 0});
        _vertices.push_back(
            {{p.x, p.y}, {v.uv.x, v.uv.y}, {rgba[0], rgba[1], rgba[2], rgba[3]}, edge});
    }
    // Only the last batch may grow. Textures A, B, A give three batches, since joining the two A's
    // would move the last one under B.
    if (_batches.empty() || _batches.back().texture != texture) {
        // The batch starts at the current end of the index list, so this must come before the
        // indices are added.
        _batches.push_back({texture, static_cast<std::uint32_t>(_indices.size()), 0});
    }
    for (std::uint32_t index : geometry.indices) {
        _indices.push_back(base + index);
    }
    _batches.back().count += static_cast<std::uint32_t>(geometry.indices.size());
}

void UiPass::AddImage(const Image& image, const Mat4& toWorld, const Color* outline, Vec2 offset) {
    _geometry.Clear();
    BuildImageGeometry(ImageShape::Of(image), image.rectTransform()->rect(), _geometry);
    const Sprite* sprite = image.sprite().get();
    Color color = outline ? *outline : image.renderedColor();
    if (sprite && sprite->texture) {
        Append(_geometry, toWorld, offset, color, _textures.Get(sprite->texture), kPlainTexture);
        return;
    }
    // A plain rectangle samples the atlas's solid block, so it batches with the texts.
    Vec2 solid = _face.solidUv().center();
    // With one point for every corner, the sample is the same across the whole shape.
    for (UIVertex& v : _geometry.vertices) {
        v.uv = solid;
    }
    Append(_geometry, toWorld, offset, color, _atlas, kRegularEdge);
}

void UiPass::AddText(const TextGraphic& text, const Mat4& toWorld, const Color* outline,
                     Vec2 offset) {
    std::vector<TextRun> runs = RunsOf(text);
    // What a button's tint and the canvas groups do to the authored colours.
    Color tint = text.tintColor();
    // Only alpha is inherited from the groups; it fades each run's own colour through Multiply
    // below. Outline copies skip this tint and use the outline's colour as given.
    tint.a *= CanvasGroup::Inherited(*text.gameObject()).alpha;
    TextLayout layout = LayoutText(runs, _face, text.rectTransform()->rect(), text.alignment());
    for (const TextQuad& q : layout.quads) {
        _geometry.Clear();
        _geometry.AddQuad(q.area, q.uv);
        // Shears the glyph about its baseline: with slant 0.2, a corner 10 above it moves by 2,
        // one 5 below by -1, and one on it stays.
        if (q.slant != 0) {
            for (UIVertex& v : _geometry.vertices) {
                v.position.x += q.slant * (v.position.y - q.baseline);
            }
        }
        Color color = outline ? *outline : Multiply(q.color, tint);
        Append(_geometry, toWorld, offset, color, _atlas, q.bold ? kBoldEdge : kRegularEdge);
    }
}

void UiPass::AddGraphic(const DrawnGraphic& drawn) {
    const Graphic& graphic = *drawn.graphic;
    // The test is on the graphic's own alpha, so an outline disappears together with its graphic.
    if (!graphic.rectTransform() || graphic.renderedColor().a < kInvisible) {
        return;
    }
    auto* image = dynamic_cast<const Image*>(&graphic);
    auto* text = dynamic_cast<const TextGraphic*>(&graphic);
    if (!image && !text) {
        return;
    }
    auto draw = [&](const Color* outline, Vec2 offset) {
        image ? AddImage(*image, drawn.toWorld, outline, offset)
              : AddText(*text, drawn.toWorld, outline, offset);
    };
    Outline* outline = graphic.gameObject()->GetComponent<Outline>();
    if (outline && outline->enabled()) {
        Color color = outline->renderedColor();
        Vec2 distance = outline->effectDistance();
        // The copies are appended before the graphic and so lie under it. A distance of (2, -3)
        // gives (2, -3), (2, 3), (-2, -3) and (-2, 3), in local units that toWorld then scales.
        for (Vec2 sign : kOutlineSigns) {
            draw(&color, {distance.x * sign.x, distance.y * sign.y});
        }
    }
    draw(nullptr, {0, 0});
}

void UiPass::Flush(int width, int height, FrameStats& stats) {
    if (_indices.empty()) {
        return;
    }
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertices.size() * sizeof(Vertex)),
                 _vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(_indices.size() * sizeof(std::uint32_t)), _indices.data(),
                 GL_STREAM_DRAW);
    _program.Use();
    glUniform2f(_program.Uniform("u_screenSize"), static_cast<float>(width),
                static_cast<float>(height));
    glUniform1i(_program.Uniform("u_texture"), 0);
    glActiveTexture(GL_TEXTURE0);
    // With no depth test, batch order alone decides what covers what.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that the target's coverage stays right: 0.5 over an opaque 1
    // gives 0.5 + 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const Batch& batch : _batches) {
        glBindTexture(GL_TEXTURE_2D, batch.texture);
        // The offset is in bytes: a batch whose first index is 6 starts at 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.count), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(batch.first * sizeof(std::uint32_t)));
        stats.drawCalls += 1;
        stats.triangles += static_cast<int>(batch.count / 3);
    }
    stats.uiBatches += static_cast<int>(_batches.size());
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

void UiPass::Draw(const FrameScene& scene, int width, int height, FrameStats& stats) {
    _vertices.clear();
    _indices.clear();
    _batches.clear();
    for (const DrawnGraphic& drawn : scene.graphics()) {
        AddGraphic(drawn);
    }
    // Counts the graphics AddGraphic skipped as well.
    stats.graphics += static_cast<int>(scene.graphics().size());
    Flush(width, height, stats);
}

}  // namespace engine::gles
