#include "app/replay/input_recorder.h"

#include "foundation/game_management/application_mode.h"
#include "platform/engine.h"
#include "platform/input/pointer_input.h"
#include "platform/log.h"

namespace app {

namespace {

// Pictures a player took are no part of what the game reads.
std::map<std::string, std::string> SavedFiles(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files = InputRecording::ReadFolder(folder);
    std::erase_if(files, [](const auto& file) { return file.first.ends_with(".png"); });
    return files;
}

}  // namespace

InputRecorder::InputRecorder(engine::Engine& engine, std::uint64_t seed, std::string scene,
                             std::size_t mostBytes)
    : _engine(engine), _mostBytes(mostBytes) {
    _recording.seed = seed;
    _recording.scene = std::move(scene);
    // Asked for before the recording starts (the game's start and the web page's both do).
    _recording.development = Core::DevelopmentModeRequested(engine);
    _recording.files = SavedFiles(engine.persistentDataPath());
    // The pointer refreshes at the input stage; the tweens stage comes after it in every frame.
    engine.Subsystem<engine::PointerInput>();
    _hook = engine.AddFrameHook(engine::FrameStage::Tweens, [this] { Note(); });
}

InputRecorder::~InputRecorder() {
    _engine.RemoveFrameHook(_hook);
}

void InputRecorder::Note() {
    if (stopped()) {
        return;
    }
    const int frame = _engine.clock().frameCount;
    const float step = _engine.clock().unscaledDeltaTime;
    const engine::ScreenInfo& screen = _engine.screen();
    const engine::PointerState& pointer = _engine.Subsystem<engine::PointerInput>().state();
    const bool newStep = _recording.steps.empty() || _recording.steps.back().seconds != step;
    const bool newScreen = _recording.screens.empty() ||
                           _recording.screens.back().width != screen.width ||
                           _recording.screens.back().height != screen.height;
    const bool newPointer = _recording.pointer.empty()
                                ? !SamePointerState(pointer, engine::PointerState{})
                                : !SamePointerState(_recording.pointer.back().state, pointer);
    // A frame is kept whole or not at all.
    const std::size_t bytes = (newStep ? sizeof(InputRecording::StepChange) : 0) +
                              (newScreen ? sizeof(InputRecording::ScreenChange) : 0) +
                              (newPointer ? sizeof(InputRecording::PointerChange) : 0);
    if (bytes > _mostBytes - _bytes) {
        Stop(frame);
        return;
    }
    _bytes += bytes;
    if (newStep) {
        _recording.steps.push_back({frame, step});
    }
    if (newScreen) {
        _recording.screens.push_back({frame, screen.width, screen.height});
    }
    if (newPointer) {
        _recording.pointer.push_back({frame, pointer});
    }
    _recording.lastFrame = frame;
}

void InputRecorder::Stop(int frame) {
    _recording.note = "the recording stopped at frame " + std::to_string(frame) +
                      ", its limit of " + std::to_string(_mostBytes) +
                      " bytes reached; the session went on unrecorded";
    // The player went on playing: a replay stops where the recording does, without a quit.
    _recording.quitAtEnd = false;
    engine::log::Warning("morvane: " + _recording.note);
}

}  // namespace app
