#pragma once
// The page's canvas with its WebGL 2 context: sized every frame to its laid-out size times the
// device pixel ratio, so the game draws at the screen's own resolution, and watched for the
// context being lost and given back.

#include <emscripten/html5_webgl.h>

#include <memory>
#include <string>

#include "platform/math.h"

namespace engine::web {

struct CanvasSize {
    int width = 0;  // drawing-buffer pixels
    int height = 0;
    double cssWidth = 0;
    double cssHeight = 0;
    double pixelRatio = 1;
};

class WebCanvas {
  public:
    // Nullptr (with the reason logged) when the element is missing or has no WebGL 2.
    static std::unique_ptr<WebCanvas> Open(const std::string& selector);
    ~WebCanvas();
    WebCanvas(const WebCanvas&) = delete;
    WebCanvas& operator=(const WebCanvas&) = delete;

    const std::string& selector() const { return _selector; }
    // Matches the drawing buffer to the laid-out size and the current pixel ratio.
    const CanvasSize& FollowLayout();
    const CanvasSize& size() const { return _size; }
    // A point in the page's client coordinates (CSS pixels) in drawing-buffer pixels, origin
    // bottom-left as the engine counts them.
    Vec2 ToPixels(double clientX, double clientY) const;

    // The context is gone until the browser gives it back; nothing may be drawn meanwhile.
    bool lost() const { return _lost; }
    // True once after the context came back: every GPU resource must be made again.
    bool TakeRestored();

  private:
    WebCanvas(std::string selector, EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context);
    static EM_BOOL OnLost(int type, const void* reserved, void* self);
    static EM_BOOL OnRestored(int type, const void* reserved, void* self);

    std::string _selector;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE _context;
    CanvasSize _size;
    bool _lost = false;
    bool _restored = false;
};

}  // namespace engine::web
