#pragma once
// The game's window on GLFW with an OpenGL ES 3 context made through EGL. The mouse acts as the
// finger: its left button presses and releases, its moves drag, all into a pointer event queue
// in framebuffer pixels (origin bottom-left). Escape or the close button ask to quit.

#include <memory>
#include <string>

#include "platform/input/pointer_event_queue.h"

struct GLFWwindow;

namespace engine::desktop {

struct WindowSettings {
    // 0: portrait 9:16 sized to the monitor.
    int width = 0;
    int height = 0;
    std::string title = "Morvane";
    // Hidden windows only carry the GL context (offscreen runs).
    bool visible = true;
    bool vsync = true;
};

struct PixelSize {
    int width = 0;
    int height = 0;
};

class Window {
  public:
    // Nullptr (with the reason logged) when there is no display or no GL ES 3 through EGL.
    static std::unique_ptr<Window> Open(const WindowSettings& settings);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Where mouse events go from now on; nullptr stops them.
    void set_pointer(PointerEventQueue* queue) { _pointer = queue; }
    // Pointer positions are told from this many pixels in: the game's column on a wide window.
    void set_pointerLeft(float left) { _pointerLeft = left; }
    void PollEvents();
    void SwapBuffers();
    // The close button or Escape was pressed.
    bool quitRequested() const { return _quitRequested; }
    // F12 was pressed since the last call.
    bool TakeScreenshotKey();
    PixelSize framebufferSize() const;
    // Dots per inch of the monitor the window opened on; 0 when it does not say.
    float dpi() const { return _dpi; }

  private:
    explicit Window(GLFWwindow* handle);
    static Window& Of(GLFWwindow* handle);
    static void OnCursor(GLFWwindow* handle, double x, double y);
    static void OnButton(GLFWwindow* handle, int button, int action, int mods);
    static void OnKey(GLFWwindow* handle, int key, int scancode, int action, int mods);
    static void OnFocus(GLFWwindow* handle, int focused);
    static void OnClose(GLFWwindow* handle);
    // A window position (screen coordinates, from the top-left) in framebuffer pixels.
    Vec2 ToPixels(double x, double y) const;

    GLFWwindow* _handle;
    PointerEventQueue* _pointer = nullptr;
    Vec2 _cursor;
    float _pointerLeft = 0;
    bool _quitRequested = false;
    bool _screenshotKey = false;
    float _dpi = 0;
};

}  // namespace engine::desktop
