#pragma once
// The desktop backend: a window with a GL ES 3 context, the renderer drawing every frame into
// it (or into an offscreen target of a fixed size), the mouse as the pointer feed, and the loop
// that steps the engine on real time until the player quits. Sound is the OpenAL backend's.

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "platform/backends/gles/render_target.h"
#include "platform/backends/gles/renderer.h"
#include "platform/backends/glfw_gles/frame_times.h"
#include "platform/backends/glfw_gles/window.h"
#include "platform/engine.h"

namespace engine::desktop {

struct DesktopOptions {
    // Draw into an offscreen target of this size instead of the window (which stays hidden),
    // at fixed 1/60 s steps, as the headless runs do.
    bool offscreen = false;
    int width = 540;
    int height = 960;
    // Offscreen: the target's size for the first half of the frames, before it takes width x
    // height, as a window resized or a phone turned.
    std::optional<PixelSize> firstSize;
    // Offscreen: the last frame is written here as PNG.
    std::optional<std::filesystem::path> screenshot;
    // When it answers, the real time step of each frame (a replay's), in place of the clock's
    // in the window or the fixed step offscreen.
    std::function<std::optional<float>()> stepSeconds;
};

class DesktopBackend {
  public:
    // Nullptr (with the reason logged) when no window or GL ES 3 context can be had.
    static std::unique_ptr<DesktopBackend> Create(const DesktopOptions& options);
    ~DesktopBackend();
    DesktopBackend(const DesktopBackend&) = delete;
    DesktopBackend& operator=(const DesktopBackend&) = delete;

    // The headless services with the window's mouse as the pointer feed and the system's
    // browser for links. Make the engine with these, then Attach it.
    EngineServices MakeServices();
    // Draws the engine's frames from now on; the engine must be gone before the backend.
    void Attach(Engine& engine);
    // Runs until the player quits (or `frames` frames, when given), then tells the game it is
    // quitting, so it saves. Returns the exit status: 1 when the screenshot asked for in the
    // options could not be written or the target could not take its second size.
    int Run(Engine& engine, std::optional<int> frames);
    // Writes the next frame drawn to `path` as PNG (F12 in the window does it too).
    void Screenshot(std::filesystem::path path) { _screenshot = std::move(path); }
    bool lastScreenshotWritten() const { return _screenshotWritten; }
    const FrameTimes& frameTimes() const { return _times; }

  private:
    DesktopBackend(const DesktopOptions& options, std::unique_ptr<Window> window);
    void Draw(Engine& engine);
    void StepFrame(Engine& engine, float seconds);
    void FollowScreenSize(Engine& engine);

    DesktopOptions _options;
    std::unique_ptr<Window> _window;
    gles::Renderer _renderer;
    gles::RenderTarget _offscreen;
    PointerEventQueue* _pointer = nullptr;  // owned by the engine's services
    FrameTimes _times;
    std::optional<std::filesystem::path> _screenshot;
    bool _screenshotWritten = false;
    using ClockType = std::chrono::steady_clock;
    ClockType::time_point _drawStart, _submitted, _drawEnd;
    bool _drawn = false;
};

}  // namespace engine::desktop
