#pragma once
// Plays an InputRecording back into an engine: the pointer as recorded (in place of the
// backend's), the screen's size, and the real time step of each frame for the loop that steps
// the engine. Made before the first frame, on the recorded seed and a folder that holds the
// recorded files (PrepareFolder).

#include <filesystem>

#include "app/replay/input_recording.h"

namespace engine {
class Engine;
}

namespace app {

class InputReplayer {
  public:
    InputReplayer(engine::Engine& engine, const InputRecording& recording);
    ~InputReplayer();
    InputReplayer(const InputReplayer&) = delete;
    InputReplayer& operator=(const InputReplayer&) = delete;

    // The real time step of the next frame.
    float NextStep() const;
    // Every recorded frame has been played.
    bool done() const;
    int framesLeft() const;
    bool quitAtEnd() const { return _recording.quitAtEnd; }

    // Puts the recorded files into `folder`, which must be empty or missing: a replay never
    // writes over somebody's saves. Throws std::runtime_error otherwise.
    static void PrepareFolder(const std::filesystem::path& folder, const InputRecording& recording);

  private:
    void ApplyScreen();

    engine::Engine& _engine;
    const InputRecording& _recording;
    int _hook;
};

}  // namespace app
