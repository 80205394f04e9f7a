#pragma once
// Draws the UI over the finished world: every graphic below an enabled canvas in drawing order,
// images from their geometry, texts from the baked glyph atlas, outlines as offset copies under
// their graphic, each tinted by its rendered colour (a button's tint, canvas-group alpha).
// Neighbours that sample the same texture share one draw call: texts and plain rectangles all
// sample the atlas, so a HUD of panels and labels is a handful of calls.

#include <cstdint>
#include <vector>

#include "platform/backends/gles/baked_font.h"
#include "platform/backends/gles/frame_scene.h"
#include "platform/backends/gles/frame_stats.h"
#include "platform/backends/gles/gpu_textures.h"
#include "platform/backends/gles/shader_program.h"
#include "platform/ui/text_layout.h"
#include "platform/ui/ui_geometry.h"

namespace engine {
class Image;
class TextGraphic;
}  // namespace engine

namespace engine::gles {

class UiPass {
  public:
    explicit UiPass(GpuTextures& textures) : _textures(textures) {}
    ~UiPass();
    UiPass(const UiPass&) = delete;
    UiPass& operator=(const UiPass&) = delete;

    bool Initialise();
    // Over the bound framebuffer of `width` × `height` pixels.
    void Draw(const FrameScene& scene, int width, int height, FrameStats& stats);
    const FontFace& face() const { return _face; }

  private:
    struct Vertex {
        float position[2];
        float uv[2];
        std::uint8_t color[4];
        float edge;  // distance-field edge, or below 0 for a plain texture
    };
    struct Batch {
        GLuint texture;
        std::uint32_t first;
        std::uint32_t count;
    };
    void AddGraphic(const DrawnGraphic& drawn);
    void AddImage(const Image& image, const Mat4& toWorld, const Color* outline, Vec2 offset);
    void AddText(const TextGraphic& text, const Mat4& toWorld, const Color* outline, Vec2 offset);
    // Appends triangles (local positions moved by `offset`, then placed by `toWorld`).
    void Append(const UIGeometry& geometry, const Mat4& toWorld, Vec2 offset, Color color,
                GLuint texture, float edge);
    void Flush(int width, int height, FrameStats& stats);

    GpuTextures& _textures;
    BakedFontFace _face;
    GLuint _atlas = 0;
    ShaderProgram _program;
    GLuint _vao = 0, _vertexBuffer = 0, _indexBuffer = 0;
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Batch> _batches;
    UIGeometry _geometry;
};

}  // namespace engine::gles
