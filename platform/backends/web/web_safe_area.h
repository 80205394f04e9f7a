#pragma once
// The page's safe-area insets (notch, rounded corners, home bar), as the browser reports them
// for a page that covers the whole screen, in CSS pixels.

namespace engine::web {

struct SafeInsets {
    double left = 0, right = 0, top = 0, bottom = 0;
};

// Measured by laying out a probe with the insets as its padding; zero where the browser knows
// none.
SafeInsets ReadSafeInsets();

}  // namespace engine::web
