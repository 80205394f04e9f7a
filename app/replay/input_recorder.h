#pragma once
// Records a running session's input into an InputRecording: made before the first frame (it
// copies the save folder then), it notes each frame's real time step, the screen's size and the
// pointer's state whenever one of them changes. Given a size limit it stops once what it holds
// would outgrow it, says so once in the log and in the recording's note, and the recording then
// ends at the last frame it kept whole.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

#include "app/replay/input_recording.h"

namespace engine {
class Engine;
}

namespace app {

class InputRecorder {
  public:
    static constexpr std::size_t kNoLimit = std::numeric_limits<std::size_t>::max();

    // `mostBytes`: how much memory the recorded changes may take (the saves copied at the
    // start not counted).
    InputRecorder(engine::Engine& engine, std::uint64_t seed, std::string scene,
                  std::size_t mostBytes = kNoLimit);
    ~InputRecorder();
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    // What has been played so far.
    const InputRecording& recording() const { return _recording; }
    // The limit was reached: nothing after recording().lastFrame was kept.
    bool stopped() const { return !_recording.note.empty(); }
    // What the recorded changes take in memory.
    std::size_t bytes() const { return _bytes; }

  private:
    void Note();
    void Stop(int frame);

    engine::Engine& _engine;
    InputRecording _recording;
    std::size_t _mostBytes;
    std::size_t _bytes = 0;
    int _hook;
};

}  // namespace app
