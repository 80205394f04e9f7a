/*
 * Creates a WebGL 2 context on a canvas element, keeps its drawing buffer matched to the layout,
 * and converts page coordinates into buffer pixels. Open makes the context first and hands it to
 * the object, whose constructor subscribes to the browser's lost and restored events. Those
 * callbacks only log and set flags, which the frame loop reads through lost and TakeRestored.
 * ToPixels scales by the size that FollowLayout stored last.
 */
#include "platform/backends/web/web_canvas.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <cmath>

#include "platform/log.h"

namespace engine::web {

namespace {

// The canvas's box on the page in CSS pixels: left, top, width, height.
EM_JS(void, morvane_canvas_box, (const char* selector, double* out), {
    var canvas = document.querySelector(UTF8ToString(selector));
    var box = canvas ? canvas.getBoundingClientRect() : {left : 0, top : 0, width : 0, height : 0};
    HEAPF64[(out >> 3) + 0] = box.left;
    HEAPF64[(out >> 3) + 1] = box.top;
    HEAPF64[(out >> 3) + 2] = box.width;
    HEAPF64[(out >> 3) + 3] = box.height;
});

struct Box {
    double left = 0, top = 0, width = 0, height = 0;
};

// A selector that matches nothing gives four zeros, which ToPixels treats as a canvas without a
// box.
Box CanvasBox(const std::string& selector) {
    double values[4] = {};
    morvane_canvas_box(selector.c_str(), values);
    return {values[0], values[1], values[2], values[3]};
}

}  // namespace

std::unique_ptr<WebCanvas> WebCanvas::Open(const std::string& selector) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_TRUE;
    attributes.stencil = EM_FALSE;
    // At two device pixels per CSS pixel and more, edges are fine without multisampling, which
    // phones pay for dearly at those sizes.
    attributes.antialias = emscripten_get_device_pixel_ratio() < 2 ? EM_TRUE : EM_FALSE;
    attributes.premultipliedAlpha = EM_FALSE;
    attributes.preserveDrawingBuffer = EM_FALSE;
    attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context =
        emscripten_webgl_create_context(selector.c_str(), &attributes);
    // Valid handles are positive; zero and the negative error codes both mean that no context was
    // made.
    if (context <= 0) {
        log::Error("WEB: [" + selector + "] no WebGL 2 context (" + std::to_string(context) + ")");
        return nullptr;
    }
    if (emscripten_webgl_make_context_current(context) != EMSCRIPTEN_RESULT_SUCCESS) {
        log::Error("WEB: [" + selector + "] the WebGL 2 context cannot be made current");
        // No WebCanvas owns the context yet, so it has to be destroyed here.
        emscripten_webgl_destroy_context(context);
        return nullptr;
    }
    std::unique_ptr<WebCanvas> canvas(new WebCanvas(selector, context));
    canvas->FollowLayout();
    return canvas;
}

// The callbacks keep this raw pointer, so the object must stay at one address until the destructor
// unregisters them.
WebCanvas::WebCanvas(std::string selector, EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context)
    : _selector(std::move(selector)), _context(context) {
    emscripten_set_webglcontextlost_callback(_selector.c_str(), this, EM_TRUE, OnLost);
    emscripten_set_webglcontextrestored_callback(_selector.c_str(), this, EM_TRUE, OnRestored);
}

WebCanvas::~WebCanvas() {
    emscripten_set_webglcontextlost_callback(_selector.c_str(), nullptr, EM_TRUE, nullptr);
    emscripten_set_webglcontextrestored_callback(_selector.c_str(), nullptr, EM_TRUE, nullptr);
    emscripten_webgl_destroy_context(_context);
}

const CanvasSize& WebCanvas::FollowLayout() {
    double cssWidth = 0, cssHeight = 0;
    emscripten_get_element_css_size(_selector.c_str(), &cssWidth, &cssHeight);
    double ratio = emscripten_get_device_pixel_ratio();
    int width = static_cast<int>(std::lround(cssWidth * ratio));
    int height = static_cast<int>(std::lround(cssHeight * ratio));
    // A canvas not laid out yet (or hidden) has no size; keep the last one so layouts stay sane.
    if (width > 0 && height > 0 && (width != _size.width || height != _size.height)) {
        // Setting the element's size clears the drawing buffer even when the numbers are the same,
        // hence the comparison above. A layout of 390 by 844 CSS pixels at ratio 3 becomes 1170 by
        // 2532.
        emscripten_set_canvas_element_size(_selector.c_str(), width, height);
        _size.width = width;
        _size.height = height;
    }
    if (cssWidth > 0 && cssHeight > 0) {
        _size.cssWidth = cssWidth;
        _size.cssHeight = cssHeight;
        _size.pixelRatio = ratio;
    }
    return _size;
}

// With a box at (10, 20) of 400 by 800 CSS pixels and a buffer of 800 by 1600, the client point
// (110, 220) scales to (200, 400) from the top and returns (200, 1200) from the bottom. Nothing is
// clamped, so a drag outside the canvas gives coordinates outside the buffer.
Vec2 WebCanvas::ToPixels(double clientX, double clientY) const {
    Box box = CanvasBox(_selector);
    if (box.width <= 0 || box.height <= 0) {
        return {};
    }
    double x = (clientX - box.left) * _size.width / box.width;
    double y = (clientY - box.top) * _size.height / box.height;
    return {static_cast<float>(x), static_cast<float>(_size.height - y)};
}

// Reading clears the flag, so whoever calls this must also do the rebuilding; a second caller
// would see false.
bool WebCanvas::TakeRestored() {
    bool restored = _restored;
    _restored = false;
    return restored;
}

EM_BOOL WebCanvas::OnLost(int, const void*, void* self) {
    auto* canvas = static_cast<WebCanvas*>(self);
    canvas->_lost = true;
    log::Warning("WEB: [" + canvas->_selector + "] the WebGL context was lost");
    // Handled: the browser may give the context back.
    return EM_TRUE;
}

EM_BOOL WebCanvas::OnRestored(int, const void*, void* self) {
    auto* canvas = static_cast<WebCanvas*>(self);
    // Drawing is allowed again from here on, so the frame loop has to take the restored flag and
    // renew its renderer before it draws.
    canvas->_lost = false;
    canvas->_restored = true;
    log::Info("WEB: [" + canvas->_selector + "] the WebGL context is back");
    return EM_TRUE;
}

}  // namespace engine::web
