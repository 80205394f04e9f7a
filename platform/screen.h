#pragma once
// The size of the drawing surface in pixels. Headless runs use a portrait phone's size; the
// window and web backends keep it current.

namespace engine {

struct ScreenInfo {
    int width = 1080;
    int height = 1920;
    float dpi = 420;
    // Pixels at each edge that a notch, rounded corners or the home bar may cover; the
    // backends fill them where the device says.
    float safeLeft = 0, safeRight = 0, safeTop = 0, safeBottom = 0;
};

class Screen {
  public:
    static int width();
    static int height();
    static float dpi();
};

}  // namespace engine
