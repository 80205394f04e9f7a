#pragma once
// Records a running session's input into an InputRecording: made before the first frame (it
// copies the save folder then), it notes each frame's real time step, the screen's size and the
// pointer's state whenever one of them changes.

#include <cstdint>
#include <string>

#include "app/replay/input_recording.h"

namespace engine {
class Engine;
}

namespace app {

class InputRecorder {
  public:
    InputRecorder(engine::Engine& engine, std::uint64_t seed, std::string scene);
    ~InputRecorder();
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    // What has been played so far.
    const InputRecording& recording() const { return _recording; }

  private:
    void Note();

    engine::Engine& _engine;
    InputRecording _recording;
    int _hook;
};

}  // namespace app
