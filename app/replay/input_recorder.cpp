#include "app/replay/input_recorder.h"

#include "foundation/game_management/application_mode.h"
#include "platform/engine.h"
#include "platform/input/pointer_input.h"

namespace app {

namespace {

// Pictures a player took are no part of what the game reads.
std::map<std::string, std::string> SavedFiles(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files = InputRecording::ReadFolder(folder);
    std::erase_if(files, [](const auto& file) { return file.first.ends_with(".png"); });
    return files;
}

}  // namespace

InputRecorder::InputRecorder(engine::Engine& engine, std::uint64_t seed, std::string scene)
    : _engine(engine) {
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
    int frame = _engine.clock().frameCount;
    float step = _engine.clock().unscaledDeltaTime;
    if (_recording.steps.empty() || _recording.steps.back().seconds != step) {
        _recording.steps.push_back({frame, step});
    }
    const engine::ScreenInfo& screen = _engine.screen();
    if (_recording.screens.empty() || _recording.screens.back().width != screen.width ||
        _recording.screens.back().height != screen.height) {
        _recording.screens.push_back({frame, screen.width, screen.height});
    }
    const engine::PointerState& pointer = _engine.Subsystem<engine::PointerInput>().state();
    if (_recording.pointer.empty() ? !SamePointerState(pointer, engine::PointerState{})
                                   : !SamePointerState(_recording.pointer.back().state, pointer)) {
        _recording.pointer.push_back({frame, pointer});
    }
    _recording.lastFrame = frame;
}

}  // namespace app
