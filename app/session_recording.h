#pragma once
// `--record FILE` and `--replay FILE` around a game run: the recorder set on the engine before
// the first frame and its file written at the end, or the recording read, its save folder laid
// out and its frames played back.

#include <filesystem>
#include <memory>
#include <optional>

#include "app/command_line.h"
#include "app/replay/input_recorder.h"
#include "app/replay/input_replayer.h"

namespace app {

class SessionRecording {
  public:
    // Reads the recording asked for, if any, and points the line at its seed, its scene and a
    // save folder holding its files (--data-dir when given, which must be empty; else a new
    // temporary one). Throws std::runtime_error when the recording cannot be used.
    explicit SessionRecording(CommandLine& line);
    ~SessionRecording();

    // Hooks into the engine before its first frame.
    void Attach(engine::Engine& engine);
    bool replaying() const { return _replay.has_value(); }
    InputReplayer* replayer() const { return _replayer.get(); }
    // Writes the recording, when one is made, and lets go of the engine; false (and a line on
    // stderr) when the recording cannot be written.
    bool Finish();

  private:
    bool WriteRecording() const;
    std::optional<std::filesystem::path> _recordTo;
    std::uint64_t _seed = 1;
    std::string _scene;
    std::optional<InputRecording> _replay;
    std::unique_ptr<InputRecorder> _recorder;
    std::unique_ptr<InputReplayer> _replayer;
};

}  // namespace app
