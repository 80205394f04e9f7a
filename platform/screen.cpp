/*
 * Fits the game's column into a drawing surface and reads the current engine's screen values.
 */
#include "platform/screen.h"

#include "platform/engine.h"

namespace engine {

ScreenColumn ColumnOf(int surfaceWidth, int surfaceHeight) {
    constexpr int kWidthParts = 3, kHeightParts = 4;
    // For 1920 by 1080 this gives 810, so left is 555; for 1080 by 1920 it gives 1440, and the
    // full width is used.
    int widest = surfaceHeight * kWidthParts / kHeightParts;
    if (surfaceWidth <= widest) {
        return {0, surfaceWidth};
    }
    return {(surfaceWidth - widest) / 2, widest};
}

int Screen::width() {
    return Engine::Current().screen().width;
}
int Screen::height() {
    return Engine::Current().screen().height;
}
float Screen::dpi() {
    return Engine::Current().screen().dpi;
}

}  // namespace engine
