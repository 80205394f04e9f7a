#pragma once
// The GL copies of the game's textures: uploaded on first use and again after their pixels
// change; a render texture resolves to the surface its camera draws into. Copies of textures
// the game let go are freed by Sweep.

#include <memory>
#include <unordered_map>

#include "platform/backends/gles/gl.h"
#include "platform/backends/gles/render_target.h"
#include "platform/render/render_texture.h"
#include "platform/render/texture.h"

namespace engine::gles {

class GpuTextures {
  public:
    GpuTextures() = default;
    ~GpuTextures();
    GpuTextures(const GpuTextures&) = delete;
    GpuTextures& operator=(const GpuTextures&) = delete;

    // The GL texture for `texture`; the white texture for none.
    GLuint Get(const std::shared_ptr<const Texture>& texture);
    GLuint white();
    // The surface a camera with this target texture draws into, sized to it.
    RenderTarget* TargetFor(const std::shared_ptr<RenderTexture>& texture);
    // A single-channel texture the renderer owns (the glyph atlas), rows from the top.
    GLuint MakeAlphaTexture(int width, int height, const std::uint8_t* pixels);
    // Frees the copies of textures nobody holds any more.
    void Sweep();
    int uploadsThisFrame() const { return _uploads; }
    void BeginFrame() { _uploads = 0; }

  private:
    struct Entry {
        std::weak_ptr<const Texture> source;
        GLuint id = 0;
        std::uint64_t revision = 0;
    };
    struct TargetEntry {
        std::weak_ptr<RenderTexture> source;
        std::unique_ptr<RenderTarget> target;
    };
    void Upload(const Texture& texture, Entry& entry);

    std::unordered_map<const Texture*, Entry> _textures;
    std::unordered_map<const Texture*, TargetEntry> _targets;
    GLuint _white = 0;
    int _uploads = 0;
};

}  // namespace engine::gles
