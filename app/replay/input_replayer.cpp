/*
 * Drives an engine from a recorded session by looking up, for the engine's current frame count,
 * the latest change at or before it. The constructor puts in a pointer feed and an Input-stage
 * hook that sets the screen's size; the stepping loop asks for the next time step and for whether
 * frames are left. There is no playback position of its own: the engine's clock is the shared
 * state, so the same frame count gives the same input.
 */
#include "app/replay/input_replayer.h"

#include <algorithm>
#include <stdexcept>

#include "platform/engine.h"
#include "platform/input/pointer_input.h"

namespace app {

namespace {

// The latest change at or before `frame`, if any.
template <class Change>
const Change* At(const std::vector<Change>& changes, int frame) {
    // Needs the changes in rising frame order. With changes at frames 5 and 12, frame 11 finds the
    // one at 5, frame 12 the one at 12, and frame 4 finds none. Of two changes on one frame the
    // later entry wins.
    auto after = std::upper_bound(changes.begin(), changes.end(), frame,
                                  [](int f, const Change& change) { return f < change.frame; });
    return after == changes.begin() ? nullptr : &*(after - 1);
}

// The recorded pointer, frame by frame, read off the engine's frame count.
class ReplayPointerFeed : public engine::PointerFeed {
  public:
    ReplayPointerFeed(const engine::Clock& clock, const InputRecording& recording)
        : _clock(clock), _recording(recording) {}

    engine::PointerReport Poll(float) override {
        // Before the first recorded change the report comes from a default pointer state.
        const InputRecording::PointerChange* change = At(_recording.pointer, _clock.frameCount);
        engine::PointerState state = change ? change->state : engine::PointerState{};
        engine::PointerReport report;
        report.pressed = state.downThisFrame;
        report.released = state.upThisFrame;
        report.isDown = state.held;
        report.hovering = state.hovering;
        report.position = state.position;
        report.pressPosition = state.pressPosition;
        report.releasePosition = state.releasePosition;
        return report;
    }

  private:
    const engine::Clock& _clock;
    const InputRecording& _recording;
};

}  // namespace

InputReplayer::InputReplayer(engine::Engine& engine, const InputRecording& recording)
    : _engine(engine), _recording(recording) {
    // The feed keeps references to the clock and the recording, and the destructor takes back just
    // the hook, so both must outlive the feed's last poll.
    engine.Subsystem<engine::PointerInput>().UseFeed(
        std::make_unique<ReplayPointerFeed>(engine.clock(), recording));
    // The scenes built before the first frame see the recorded screen too.
    if (!recording.screens.empty()) {
        engine.screen().width = recording.screens.front().width;
        engine.screen().height = recording.screens.front().height;
    }
    _hook = engine.AddFrameHook(engine::FrameStage::Input, [this] { ApplyScreen(); });
}

InputReplayer::~InputReplayer() {
    _engine.RemoveFrameHook(_hook);
}

void InputReplayer::ApplyScreen() {
    if (const auto* change = At(_recording.screens, _engine.clock().frameCount)) {
        _engine.screen().width = change->width;
        _engine.screen().height = change->height;
    }
}

float InputReplayer::NextStep() const {
    // One is added because the step is asked for before its frame is counted: at count 11 this
    // reads the step of frame 12.
    const auto* change = At(_recording.steps, _engine.clock().frameCount + 1);
    return change ? change->seconds : 1.0f / 60.0f;
}

bool InputReplayer::done() const {
    return framesLeft() <= 0;
}

int InputReplayer::framesLeft() const {
    return _recording.lastFrame - _engine.clock().frameCount;
}

void InputReplayer::PrepareFolder(const std::filesystem::path& folder,
                                  const InputRecording& recording) {
    std::error_code error;
    // A folder that exists but can't be listed makes is_empty return false, so it is refused as
    // well.
    if (std::filesystem::exists(folder, error) && !std::filesystem::is_empty(folder, error)) {
        throw std::runtime_error("a replay needs an empty or new save folder, and " +
                                 folder.string() + " holds files");
    }
    InputRecording::WriteFolder(folder, recording.files);
}

}  // namespace app
