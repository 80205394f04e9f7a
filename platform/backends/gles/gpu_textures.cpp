/*
 * Maps game textures to GL textures, and render textures to the surfaces cameras draw into. Get
 * uploads an ordinary texture when it is new or its revision has changed, but only looks up a
 * render texture, whose surface TargetFor creates. Both maps are keyed by address and hold weak
 * pointers, so they do not keep game textures alive. Sweep removes the entries whose texture has
 * died.
 */
#include "platform/backends/gles/gpu_textures.h"

#include <vector>

namespace engine::gles {

GpuTextures::~GpuTextures() {
    for (auto& [key, entry] : _textures) {
        glDeleteTextures(1, &entry.id);
    }
    if (_white) {
        glDeleteTextures(1, &_white);
    }
}

GLuint GpuTextures::white() {
    if (!_white) {
        const std::uint8_t pixel[4] = {255, 255, 255, 255};
        glGenTextures(1, &_white);
        glBindTexture(GL_TEXTURE_2D, _white);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
        // The default minifying filter expects mipmaps. With only one level the texture would be
        // incomplete and would not sample as white.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    return _white;
}

GLuint GpuTextures::MakeAlphaTexture(int width, int height, const std::uint8_t* pixels) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    // Rows are tightly packed at one byte per pixel. With the default alignment of 4, a row 5
    // pixels wide would be read as 8 bytes and the image would shear.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return id;
}

void GpuTextures::Upload(const Texture& texture, Entry& entry) {
    if (!entry.id) {
        glGenTextures(1, &entry.id);
    }
    glBindTexture(GL_TEXTURE_2D, entry.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Pixels are stored from the bottom row, which is where GL starts too.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, texture.pixels().data());
    // Filter and wrap modes are read only during an upload, so changing one on a texture shows
    // once the texture is uploaded again.
    bool smooth = texture.filterMode == FilterMode::Bilinear;
    if (smooth) {
        // The smaller levels are made from the level just uploaded, so they have to be rebuilt
        // each time.
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    smooth ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
    GLint wrap = texture.wrapMode == TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    entry.revision = texture.revision();
    ++_uploads;
}

GLuint GpuTextures::Get(const std::shared_ptr<const Texture>& texture) {
    if (!texture) {
        return white();
    }
    // Render textures have no pixels to upload here. Until TargetFor has made a surface for one,
    // it samples as white.
    if (auto* target = dynamic_cast<const RenderTexture*>(texture.get())) {
        auto found = _targets.find(target);
        return found != _targets.end() && found->second.target
                   ? found->second.target->colorTexture()
                   : white();
    }
    Entry& entry = _textures[texture.get()];
    // An address can come back for a new texture after the old one died.
    if (entry.source.lock() != texture) {
        // If the entry already has a GL name, Upload reuses it and replaces the image and its
        // settings.
        entry.source = texture;
        Upload(*texture, entry);
    } else if (entry.revision != texture->revision()) {
        Upload(*texture, entry);
    }
    return entry.id;
}

RenderTarget* GpuTextures::TargetFor(const std::shared_ptr<RenderTexture>& texture) {
    TargetEntry& entry = _targets[texture.get()];
    // A new texture at a dead one's address gets a fresh surface instead of inheriting the old
    // one's.
    if (entry.source.lock() != texture || !entry.target) {
        entry.source = texture;
        entry.target = std::make_unique<RenderTarget>();
    }
    // Runs on each call, so the surface follows changes of size or depth. On failure the entry
    // stays in the map and the next call tries again; the caller has to handle null.
    if (!entry.target->Resize(texture->width(), texture->height(), texture->depth())) {
        return nullptr;
    }
    return entry.target.get();
}

void GpuTextures::Sweep() {
    for (auto it = _textures.begin(); it != _textures.end();) {
        if (it->second.source.expired()) {
            glDeleteTextures(1, &it->second.id);
            it = _textures.erase(it);
        } else {
            ++it;
        }
    }
    // Erasing an entry also destroys its RenderTarget, which the entry owns.
    std::erase_if(_targets, [](const auto& entry) { return entry.second.source.expired(); });
}

}  // namespace engine::gles
