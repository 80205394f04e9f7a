/*
 * Owns a framebuffer with a colour texture and an optional depth buffer, and reads framebuffers
 * back into memory. Resize does the work: it keeps a matching surface, or releases the old one and
 * builds anew, so names fetched earlier from the accessors are stale after a change.
 */
#include "platform/backends/gles/render_target.h"

#include <string>

#include "platform/log.h"

namespace engine::gles {

RenderTarget::~RenderTarget() {
    Release();
}

// Zeroing the names lets this run again without deleting twice, as when a failed Resize is
// followed by the destructor.
void RenderTarget::Release() {
    if (_framebuffer) {
        glDeleteFramebuffers(1, &_framebuffer);
    }
    if (_color) {
        glDeleteTextures(1, &_color);
    }
    if (_depth) {
        glDeleteRenderbuffers(1, &_depth);
    }
    _framebuffer = _color = _depth = 0;
    _width = _height = 0;
}

bool RenderTarget::Resize(int width, int height, int depthBits) {
    // The _framebuffer check makes a failed size be tried again, since Release leaves _depthBits
    // as it was.
    if (width == _width && height == _height && depthBits == _depthBits && _framebuffer) {
        return true;
    }
    Release();
    _width = width;
    _height = height;
    _depthBits = depthBits;
    glGenTextures(1, &_color);
    glBindTexture(GL_TEXTURE_2D, _color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _color, 0);
    // With 0 bits there is no depth attachment; 16 or fewer give a 16-bit buffer, and 24 or more a
    // 24-bit one.
    if (depthBits > 0) {
        glGenRenderbuffers(1, &_depth);
        glBindRenderbuffer(GL_RENDERBUFFER, _depth);
        glRenderbufferStorage(GL_RENDERBUFFER,
                              depthBits > 16 ? GL_DEPTH_COMPONENT24 : GL_DEPTH_COMPONENT16, width,
                              height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth);
    }
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    // Leaves framebuffer 0 bound whatever was bound before, so callers must bind their target
    // after Resize.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        log::Error("RENDER: [render target] " + std::to_string(width) + "x" +
                   std::to_string(height) + " surface incomplete (status " +
                   std::to_string(status) + ")");
        Release();
        return false;
    }
    return true;
}

// Leaves `framebuffer` bound for both reading and drawing. The result is width * height * 4 bytes
// without row padding.
std::vector<std::uint8_t> ReadPixels(GLuint framebuffer, int width, int height) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

}  // namespace engine::gles
