/*
 * Opens GLFW windows with a GL ES context and turns their events into pointer calls and flags.
 * GLFW hands its callbacks a bare handle; the user pointer set in the constructor leads back to
 * the Window. Callbacks run inside PollEvents and either feed the borrowed queue or set flags that
 * the caller reads afterwards. g_openWindows ties GLFW's own lifetime to the windows: the first
 * starts it, the last ends it.
 */
#include "platform/backends/glfw_gles/window.h"

#include <GLFW/glfw3.h>

#include <algorithm>
#include <string>

#include "platform/log.h"

namespace engine::desktop {

namespace {

// glfwTerminate destroys all remaining windows, so it may run only when this is 0.
int g_openWindows = 0;

void OnGlfwError(int code, const char* description) {
    log::Error("WINDOW: [glfw] " + std::string(description ? description : "") + " (" +
               std::to_string(code) + ")");
}

// Portrait 9:16 at four fifths of the monitor's usable height.
PixelSize DefaultSize() {
    PixelSize size{540, 960};
    if (GLFWmonitor* monitor = glfwGetPrimaryMonitor()) {
        int x = 0, y = 0, w = 0, h = 0;
        glfwGetMonitorWorkarea(monitor, &x, &y, &w, &h);
        if (h > 0 && w > 0) {
            size.height = std::max(320, h * 4 / 5);
            // A work area of 1920 x 1040 gives 468 x 832. One of 400 x 1000 would give 450 x 800,
            // too wide, so the width becomes 360 and the height follows as 640.
            size.width = size.height * 9 / 16;
            if (size.width > w) {
                size.width = w * 9 / 10;
                size.height = size.width * 16 / 9;
            }
        }
    }
    return size;
}

float MonitorDpi() {
    GLFWmonitor* monitor = glfwGetPrimaryMonitor();
    const GLFWvidmode* mode = monitor ? glfwGetVideoMode(monitor) : nullptr;
    int widthMm = 0, heightMm = 0;
    if (monitor) {
        glfwGetMonitorPhysicalSize(monitor, &widthMm, &heightMm);
    }
    if (!mode || widthMm <= 0) {
        return 0;
    }
    // 25.4 mm make an inch: 1920 pixels across 508 mm are 20 inches, so 96 dpi.
    return static_cast<float>(mode->width) / (static_cast<float>(widthMm) / 25.4f);
}

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowSettings& settings) {
    // Set before glfwInit, which GLFW allows, so that errors while starting are logged too.
    glfwSetErrorCallback(OnGlfwError);
    if (g_openWindows == 0 && !glfwInit()) {
        log::Error("WINDOW: [glfw] no display to open a window on");
        return nullptr;
    }
    // Hints persist between windows, so they are reset before the ones for this window are set.
    glfwDefaultWindowHints();
    glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
    glfwWindowHint(GLFW_CONTEXT_CREATION_API, GLFW_EGL_CONTEXT_API);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
    glfwWindowHint(GLFW_DEPTH_BITS, 24);
    glfwWindowHint(GLFW_RESIZABLE, GLFW_TRUE);
    glfwWindowHint(GLFW_VISIBLE, settings.visible ? GLFW_TRUE : GLFW_FALSE);
    PixelSize size = settings.width > 0 && settings.height > 0
                         ? PixelSize{settings.width, settings.height}
                         : DefaultSize();
    GLFWwindow* handle =
        glfwCreateWindow(size.width, size.height, settings.title.c_str(), nullptr, nullptr);
    if (!handle) {
        log::Error("WINDOW: [glfw] no OpenGL ES 3 context through EGL");
        // GLFW was started for this window alone, so it is shut down again; other open windows
        // would still need it.
        if (g_openWindows == 0) {
            glfwTerminate();
        }
        return nullptr;
    }
    ++g_openWindows;
    // The swap interval applies to the current context, so this has to come first.
    glfwMakeContextCurrent(handle);
    glfwSwapInterval(settings.vsync ? 1 : 0);
    std::unique_ptr<Window> window(new Window(handle));
    window->_dpi = MonitorDpi();
    return window;
}

// GLFW keeps `this` as a plain address. It stays valid because a Window cannot be copied and lives
// behind a unique_ptr.
Window::Window(GLFWwindow* handle) : _handle(handle) {
    glfwSetWindowUserPointer(handle, this);
    glfwSetCursorPosCallback(handle, OnCursor);
    glfwSetMouseButtonCallback(handle, OnButton);
    glfwSetKeyCallback(handle, OnKey);
    glfwSetWindowFocusCallback(handle, OnFocus);
    glfwSetWindowCloseCallback(handle, OnClose);
}

Window::~Window() {
    glfwDestroyWindow(_handle);
    if (--g_openWindows == 0) {
        glfwTerminate();
    }
}

Window& Window::Of(GLFWwindow* handle) {
    return *static_cast<Window*>(glfwGetWindowUserPointer(handle));
}

Vec2 Window::ToPixels(double x, double y) const {
    int windowWidth = 0, windowHeight = 0;
    glfwGetWindowSize(_handle, &windowWidth, &windowHeight);
    PixelSize pixels = framebufferSize();
    // Avoids a division by zero while the window has no size.
    if (windowWidth <= 0 || windowHeight <= 0) {
        return {};
    }
    // Framebuffer pixels may be finer than screen coordinates (high-density displays).
    double sx = static_cast<double>(pixels.width) / windowWidth;
    double sy = static_cast<double>(pixels.height) / windowHeight;
    // GLFW's y runs down from the top, the result's up from the bottom. In a 540 x 960 window with
    // a 1080 x 1920 framebuffer, (100, 100) becomes (200, 1720); with a left edge of 40, x is 160.
    return {static_cast<float>(x * sx) - _pointerLeft, static_cast<float>(pixels.height - y * sy)};
}

void Window::OnCursor(GLFWwindow* handle, double x, double y) {
    Window& window = Of(handle);
    // Remembered even without a queue, since OnFocus has no position of its own to release at.
    window._cursor = window.ToPixels(x, y);
    if (window._pointer) {
        window._pointer->Move(window._cursor);
    }
}

void Window::OnButton(GLFWwindow* handle, int button, int action, int /*mods*/) {
    Window& window = Of(handle);
    if (button != GLFW_MOUSE_BUTTON_LEFT || !window._pointer) {
        return;
    }
    double x = 0, y = 0;
    // The button event carries no position, so the current one is asked for.
    glfwGetCursorPos(handle, &x, &y);
    window._cursor = window.ToPixels(x, y);
    if (action == GLFW_PRESS) {
        window._pointer->Press(window._cursor);
    } else if (action == GLFW_RELEASE) {
        window._pointer->Release(window._cursor);
    }
}

void Window::OnKey(GLFWwindow* handle, int key, int /*scancode*/, int action, int /*mods*/) {
    Window& window = Of(handle);
    // Key repeats are dropped as well, so holding F12 asks for one screenshot.
    if (action != GLFW_PRESS) {
        return;
    }
    if (key == GLFW_KEY_ESCAPE) {
        window._quitRequested = true;
    } else if (key == GLFW_KEY_F12) {
        window._screenshotKey = true;
    }
}

void Window::OnFocus(GLFWwindow* handle, int focused) {
    // A press whose release goes to another window would hold the finger down for ever.
    Window& window = Of(handle);
    if (!focused && window._pointer) {
        window._pointer->Release(window._cursor);
    }
}

void Window::OnClose(GLFWwindow* handle) {
    // Only a flag: the window and its context live on until the Window is destroyed, so the frame
    // in progress can finish.
    Of(handle)._quitRequested = true;
}

void Window::PollEvents() {
    glfwPollEvents();
}

void Window::SwapBuffers() {
    glfwSwapBuffers(_handle);
}

// Reading clears the flag, so a press is reported once; several presses between two calls count as
// one.
bool Window::TakeScreenshotKey() {
    bool pressed = _screenshotKey;
    _screenshotKey = false;
    return pressed;
}

PixelSize Window::framebufferSize() const {
    PixelSize size;
    glfwGetFramebufferSize(_handle, &size.width, &size.height);
    return size;
}

}  // namespace engine::desktop
