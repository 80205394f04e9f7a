#pragma once
// The size of the drawing surface in pixels. Headless runs use a portrait phone's size; the
// window and web backends keep it current.

namespace engine {

struct ScreenInfo {
    int width = 1080;
    int height = 1920;
    float dpi = 420;
};

class Screen {
  public:
    static int width();
    static int height();
    static float dpi();
};

}  // namespace engine
