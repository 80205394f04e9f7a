#include "app/web_recording.h"

#include <memory>
#include <string>

#include "app/replay/input_recorder.h"

namespace {

// A browser's frames rarely take the same time, so nearly every frame keeps its step (eight
// bytes): this holds some two hours of play at 60 frames a second, taps included, after which
// the recording stops and says so (the page shows it by the download).
constexpr std::size_t kMostRecordingBytes = 6u << 20;

std::unique_ptr<app::InputRecorder>& Recorder() {
    static std::unique_ptr<app::InputRecorder> recorder;
    return recorder;
}

}  // namespace

namespace app {

void StartWebRecording(engine::Engine& engine, unsigned long long seed) {
    Recorder() = std::make_unique<InputRecorder>(engine, seed, "", kMostRecordingBytes);
}

}  // namespace app

const char* morvane_recording() {
    static std::string text;
    text = Recorder() ? Recorder()->recording().Serialise() : std::string();
    return text.c_str();
}
