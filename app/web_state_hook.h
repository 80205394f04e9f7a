#pragma once
// What the page may read about the running game, for its browser test: money, upgrade counts,
// the bars in their slots, where the upgrade buttons are on the canvas, the store, and the
// level's state, label and screen buttons. Read-only: the page
// calls it through window.morvane.state() (web/index.html) and gets JSON.

#include <emscripten/emscripten.h>

// The state as JSON, valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* morvane_state_json();
