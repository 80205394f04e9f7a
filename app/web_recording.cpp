#include "app/web_recording.h"

#include <memory>
#include <string>

#include "app/replay/input_recorder.h"

namespace {

std::unique_ptr<app::InputRecorder>& Recorder() {
    static std::unique_ptr<app::InputRecorder> recorder;
    return recorder;
}

}  // namespace

namespace app {

void StartWebRecording(engine::Engine& engine, unsigned long long seed) {
    Recorder() = std::make_unique<InputRecorder>(engine, seed, "");
}

}  // namespace app

const char* morvane_recording() {
    static std::string text;
    text = Recorder() ? Recorder()->recording().Serialise() : std::string();
    return text.c_str();
}
