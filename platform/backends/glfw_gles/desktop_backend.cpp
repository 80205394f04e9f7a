/*
 * Runs the engine against a GLFW window or an offscreen GL target and times the frames it draws.
 * Create opens the context before anything that needs GL; MakeServices supplies what the engine is
 * built with, and Attach hooks Draw into its Render stage. Run picks each time step for StepFrame,
 * which refreshes the screen size, steps the engine, reaches Draw through the hook and then swaps
 * the window's buffers. Draw leaves its time stamps and _drawn behind for StepFrame, which splits
 * the frame into game and drawing time from them.
 */
#include "platform/backends/glfw_gles/desktop_backend.h"

#include <atomic>
#include <csignal>
#include <thread>

#include "platform/backends/gles/png_file.h"
#include "platform/backends/headless/headless_backend.h"
#include "platform/log.h"

namespace engine::desktop {

namespace {
double Milliseconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// Ctrl+C in the terminal, or the system shutting down, quits as the close button does: saved.
std::atomic<bool> g_interrupted{false};
// A signal handler may do very little, so this only sets the flag; the window loop in Run reads it
// once per frame.
void OnInterrupt(int) {
    g_interrupted = true;
}
}  // namespace

// A failed step returns null, and the unique_ptrs release what was built before it. In a window
// the width and height of the options play no part: the settings stay 0 x 0 and Window chooses a
// size from the monitor.
std::unique_ptr<DesktopBackend> DesktopBackend::Create(const DesktopOptions& options) {
    WindowSettings settings;
    if (options.offscreen) {
        settings.visible = false;
        settings.vsync = false;
        settings.width = 64;
        settings.height = 64;
    }
    std::unique_ptr<Window> window = Window::Open(settings);
    if (!window) {
        return nullptr;
    }
    std::unique_ptr<DesktopBackend> backend(new DesktopBackend(options, std::move(window)));
    // Window::Open has made the context current, which the GL calls from here on rely on.
    if (!backend->_renderer.Initialise()) {
        return nullptr;
    }
    const PixelSize first = options.firstSize.value_or(PixelSize{options.width, options.height});
    if (options.offscreen && !backend->_offscreen.Resize(first.width, first.height, 24)) {
        return nullptr;
    }
    log::Info(std::string("morvane: drawing with ") +
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)) + ", " +
              reinterpret_cast<const char*>(glGetString(GL_VERSION)));
    return backend;
}

DesktopBackend::DesktopBackend(const DesktopOptions& options, std::unique_ptr<Window> window)
    : _options(options), _window(std::move(window)) {}

// The pointer queue may already be gone with the engine's services, so the window must not keep
// its address. The members then go in reverse order of declaration: the target and the renderer
// while the window's context still exists, the window after them.
DesktopBackend::~DesktopBackend() {
    _window->set_pointer(nullptr);
}

EngineServices DesktopBackend::MakeServices() {
    EngineServices services = headless::MakeServices();
    services.urlOpener = std::make_unique<SystemUrlOpener>();
    // The services own the queue and _pointer only borrows it. Offscreen the window never receives
    // it, so the real mouse cannot disturb a run.
    auto& queue = services.extra.Put<PointerFeed>(std::make_unique<PointerEventQueue>(true));
    _pointer = static_cast<PointerEventQueue*>(&queue);
    if (!_options.offscreen) {
        _window->set_pointer(_pointer);
    }
    return services;
}

void DesktopBackend::Attach(Engine& engine) {
    engine.AddFrameHook(FrameStage::Render, [this, &engine] { Draw(engine); });
    FollowScreenSize(engine);
}

// Runs at Attach and before each step, so the game and Draw work with one size throughout a frame.
void DesktopBackend::FollowScreenSize(Engine& engine) {
    ScreenInfo& screen = engine.screen();
    PixelSize size{_offscreen.width(), _offscreen.height()};
    if (!_options.offscreen) {
        size = _window->framebufferSize();
    }
    // A minimised window has no pixels; keep the last size so layouts stay sane.
    if (size.width > 0 && size.height > 0) {
        // The game is told the column's width, while surfaceWidth keeps the whole surface for
        // rendering and screenshots. The window gets the same left edge, so pointer x counts from
        // where the column is drawn.
        ScreenColumn column = ColumnOf(size.width, size.height);
        screen.width = column.width;
        screen.height = size.height;
        screen.left = column.left;
        screen.surfaceWidth = size.width;
        _window->set_pointerLeft(static_cast<float>(column.left));
    }
    if (_window->dpi() > 0) {
        screen.dpi = _window->dpi();
    }
}

void DesktopBackend::Draw(Engine& engine) {
    _drawStart = ClockType::now();
    GLuint framebuffer = _options.offscreen ? _offscreen.framebuffer() : 0;
    const ScreenInfo& screen = engine.screen();
    _renderer.Render(engine, framebuffer, {screen.left, screen.width, screen.height},
                     screen.surfaceWidth);
    // Stamped before the screenshot: reading pixels back counts as drawing, but not as handing
    // work to GL.
    _submitted = ClockType::now();
    if (_screenshot) {
        // Must happen before StepFrame swaps, since the back buffer's contents are undefined after
        // a swap.
        auto pixels = gles::ReadPixels(framebuffer, screen.surfaceWidth, screen.height);
        _screenshotWritten =
            gles::WritePng(*_screenshot, screen.surfaceWidth, screen.height, pixels);
        if (_screenshotWritten) {
            log::Info("morvane: screenshot written to " + _screenshot->string());
        }
        // One request gives one attempt, even when writing failed.
        _screenshot.reset();
    }
    if (_options.offscreen) {
        // Nothing waits for a swap here: finishing makes the drawing time honest.
        glFinish();
    }
    _drawEnd = ClockType::now();
    _drawn = true;
}

void DesktopBackend::StepFrame(Engine& engine, float seconds) {
    FollowScreenSize(engine);
    // Without this reset, a step that draws nothing would be recorded with the stamps of an
    // earlier frame.
    _drawn = false;
    auto start = ClockType::now();
    engine.Step(seconds);
    if (!_options.offscreen) {
        auto beforeSwap = ClockType::now();
        _window->SwapBuffers();
        // Waiting in the swap counts as drawing, not as game time. With a 16 ms frame, 5 ms in
        // Draw and 9 ms in the swap, drawing becomes 14 ms and the game 2 ms.
        _drawEnd += ClockType::now() - beforeSwap;
    }
    auto end = ClockType::now();
    if (_drawn) {
        double draw = Milliseconds(_drawEnd - _drawStart);
        double total = Milliseconds(end - start);
        _times.Add(std::max(total - draw, 0.0), draw, Milliseconds(_submitted - _drawStart),
                   _renderer.stats());
    }
}

int DesktopBackend::Run(Engine& engine, std::optional<int> frames) {
    bool resizeFailed = false;
    if (_options.offscreen) {
        int count = frames.value_or(600);
        for (int i = 0; i < count && !engine.isQuitRequested(); ++i) {
            // With 600 frames the size changes before frame 300. With a single frame, count / 2 is
            // 0, so the first size is never drawn.
            if (i == count / 2 && _options.firstSize &&
                !_offscreen.Resize(_options.width, _options.height, 24)) {
                resizeFailed = true;
                break;
            }
            // Requested before the step, so this frame's Draw finds it. If the engine quits
            // earlier, the request is never made.
            if (i == count - 1 && _options.screenshot) {
                Screenshot(*_options.screenshot);
            }
            std::optional<float> step =
                _options.stepSeconds ? _options.stepSeconds() : std::nullopt;
            StepFrame(engine, step.value_or(1.0f / 60.0f));
        }
    } else {
        auto last = ClockType::now();
        auto previousInt = std::signal(SIGINT, OnInterrupt);
        auto previousTerm = std::signal(SIGTERM, OnInterrupt);
        for (int i = 0; !frames || i < *frames; ++i) {
            _window->PollEvents();
            if (_window->quitRequested() || g_interrupted) {
                // Goes through the engine, so the check below handles the window, a signal and the
                // game's own quit alike, before another frame is stepped.
                engine.Quit();
            }
            if (engine.isQuitRequested()) {
                break;
            }
            if (_window->TakeScreenshotKey()) {
                Screenshot(engine.persistentDataPath() /
                           ("screenshot-" + std::to_string(engine.clock().frameCount) + ".png"));
            }
            auto now = ClockType::now();
            std::optional<float> step =
                _options.stepSeconds ? _options.stepSeconds() : std::nullopt;
            StepFrame(engine, step.value_or(std::chrono::duration<float>(now - last).count()));
            last = now;
            int target = engine.clock().targetFrameRate;
            if (target > 0) {
                // `last` was taken before the step, so the frame's own work uses up part of the
                // wait: at a target of 60 the next frame starts 16666 µs after this one started,
                // or at once if the work took longer.
                std::this_thread::sleep_until(last + std::chrono::microseconds(1000000 / target));
            }
        }
        std::signal(SIGINT, previousInt);
        std::signal(SIGTERM, previousTerm);
    }
    // No mouse event may reach the queue once the loop has ended, while the game handles quitting.
    _window->set_pointer(nullptr);
    engine.NotifyQuitting();
    log::Info("morvane: frame times " + _times.Summary());
    return resizeFailed || (_options.offscreen && _options.screenshot && !_screenshotWritten) ? 1
                                                                                              : 0;
}

}  // namespace engine::desktop
