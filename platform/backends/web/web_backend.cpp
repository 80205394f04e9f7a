#include "platform/backends/web/web_backend.h"
#include "platform/backends/web/web_haptics.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include <algorithm>

#include "platform/backends/headless/headless_backend.h"
#include "platform/backends/openal/openal_output.h"
#include "platform/backends/web/web_safe_area.h"
#include "platform/log.h"

namespace engine::web {

namespace {
EM_JS(void, morvane_first_frame_drawn, (), { Module.morvaneBackend.firstFrameDrawn(); });
EM_JS(void, morvane_reload_page, (), { Module.morvaneBackend.reload(); });
EM_JS(void, morvane_context_rebuilt, (), { Module.morvaneBackend.contextRebuilt(); });
EM_JS(void, morvane_frame_clock, (double longest_step_ms),
      { Module.morvaneBackend.frameClock(longest_step_ms); });
EM_JS(void, morvane_frame_measured, (int frame, double now_ms),
      { Module.morvaneBackend.frameMeasured(frame, now_ms); });

// CSS reference pixels per inch on phones' browsers (and the baseline density of their systems).
constexpr float kCssDpi = 160;
}  // namespace

std::unique_ptr<WebBackend> WebBackend::Create(const WebOptions& options) {
    std::unique_ptr<WebCanvas> canvas = WebCanvas::Open(options.canvas);
    if (!canvas) {
        return nullptr;
    }
    std::unique_ptr<WebBackend> backend(new WebBackend(options, std::move(canvas)));
    if (!backend->_renderer->Initialise()) {
        return nullptr;
    }
    return backend;
}

WebBackend::WebBackend(const WebOptions& options, std::unique_ptr<WebCanvas> canvas)
    : _options(options),
      _canvas(std::move(canvas)),
      _renderer(std::make_unique<gles::Renderer>()) {}

WebBackend::~WebBackend() = default;

EngineServices WebBackend::MakeServices() {
    EngineServices services = headless::MakeServices();
    // A finger has no position while it is up, and the mouse plays the finger.
    auto& queue = services.extra.Put<PointerFeed>(std::make_unique<PointerEventQueue>(false));
    _queue = static_cast<PointerEventQueue*>(&queue);
    _pointer = std::make_unique<WebPointer>(*_canvas, *_queue);
    services.extra.Put<AudioOutput>(std::make_unique<openal::OpenAlOutput>());
    services.extra.Put<Haptics>(std::make_unique<WebHaptics>());
    return services;
}

void WebBackend::Attach(Engine& engine) {
    _engine = &engine;
    engine.AddFrameHook(FrameStage::Render, [this] { Draw(); });
    FollowScreenSize();
}

void WebBackend::Run(Engine& engine) {
    _engine = &engine;
    morvane_frame_clock(_options.maximumStepSeconds * 1000.0);
    // 0 frames per second: on the browser's animation frames, whatever the screen's rate.
    emscripten_set_main_loop_arg(Frame, this, 0, EM_TRUE);
    __builtin_unreachable();
}

void WebBackend::Frame(void* self) {
    static_cast<WebBackend*>(self)->StepFrame();
}

void WebBackend::FollowScreenSize() {
    const CanvasSize& size = _canvas->FollowLayout();
    ScreenInfo& screen = _engine->screen();
    if (size.width > 0 && size.height > 0) {
        // The insets change with the screen's turn, which changes its size: measure them then.
        if (size.width != screen.width || size.height != screen.height || !_insetsRead) {
            SafeInsets insets = ReadSafeInsets();
            auto pixels = [&](double css) { return static_cast<float>(css * size.pixelRatio); };
            screen.safeLeft = pixels(insets.left);
            screen.safeRight = pixels(insets.right);
            screen.safeTop = pixels(insets.top);
            screen.safeBottom = pixels(insets.bottom);
            _insetsRead = true;
        }
        screen.width = size.width;
        screen.height = size.height;
        // The page lays the canvas out as the game's column itself.
        screen.left = 0;
        screen.surfaceWidth = size.width;
        screen.dpi = kCssDpi * static_cast<float>(size.pixelRatio);
    }
}

void WebBackend::StepFrame() {
    double now = emscripten_get_now();
    // The first frame has no previous one to measure from: it counts as one frame at 60 Hz.
    double seconds = _lastFrameMs > 0 ? (now - _lastFrameMs) / 1000.0 : 1.0 / 60.0;
    _lastFrameMs = now;
    if (_canvas->TakeRestored()) {
        RecoverContext();
    }
    FollowScreenSize();
    _engine->Step(
        static_cast<float>(std::clamp(seconds, 0.0, double(_options.maximumStepSeconds))));
    // The page keeps when each frame was measured, so the game's clock can be checked against
    // the time between frames.
    morvane_frame_measured(_engine->clock().frameCount, now);
    if (_engine->isQuitRequested()) {
        _engine->NotifyQuitting();
        emscripten_cancel_main_loop();
        WebSaves::SyncSoon();
    }
}

void WebBackend::Draw() {
    if (_canvas->lost()) {
        return;
    }
    const CanvasSize& size = _canvas->size();
    _renderer->Render(*_engine, 0, size.width, size.height);
    if (!_drawnOnce) {
        _drawnOnce = true;
        morvane_first_frame_drawn();
    }
}

void WebBackend::RecoverContext() {
    // Every buffer, texture and program of the old context is gone; a fresh renderer uploads
    // what the next frame needs.
    _renderer = std::make_unique<gles::Renderer>();
    if (!_renderer->Initialise()) {
        log::Error("WEB: [" + _canvas->selector() + "] the GL resources cannot be made again");
        morvane_reload_page();
        emscripten_cancel_main_loop();
        return;
    }
    morvane_context_rebuilt();
}

}  // namespace engine::web
