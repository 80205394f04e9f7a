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
    // A surface wider than the game's widest portrait column (a landscape desktop window)
    // shows the game in a column at full height, centred: `left` pixels in, `width` wide, on a
    // surface `surfaceWidth` wide. On a phone or a portrait window: 0 and `width`.
    int left = 0;
    int surfaceWidth = 1080;
};

struct ScreenColumn {
    int left = 0;
    int width = 0;
};

// Where the game stands on a surface of this size: the whole of it up to a 3:4 width to
// height, a centred column of that shape on anything wider, whose text and buttons then keep
// the size they have on a tablet instead of swelling with the width.
ScreenColumn ColumnOf(int surfaceWidth, int surfaceHeight);

class Screen {
  public:
    static int width();
    static int height();
    static float dpi();
};

}  // namespace engine
