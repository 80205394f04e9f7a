#pragma once
// The web build records every session, so that a player can hand the page's recording to a bug
// report and it replays on a desktop (`morvane --replay FILE`). The page fetches it through
// window.morvane.recording() (web/index.html).

#include <emscripten/emscripten.h>

namespace engine {
class Engine;
}

namespace app {
// Starts recording the engine's input; once, before its first frame.
void StartWebRecording(engine::Engine& engine, unsigned long long seed);
}  // namespace app

// The session so far as a recording file's text, valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* morvane_recording();
