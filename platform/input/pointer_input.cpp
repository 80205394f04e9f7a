/*
 * Turns the active feed's report into the PointerState that the getters return for the frame. The
 * constructor hooks Refresh into the engine's input stage, and the destructor must unhook it
 * because the lambda holds `this`; the engine therefore has to outlive this object.
 */
#include "platform/input/pointer_input.h"

#include "platform/engine.h"

namespace engine {

PointerInput::PointerInput(Engine& engine) : _engine(engine) {
    _hook = engine.AddFrameHook(FrameStage::Input, [this] { Refresh(); });
}

PointerInput::~PointerInput() {
    _engine.RemoveFrameHook(_hook);
}

void PointerInput::UseFeed(std::unique_ptr<PointerFeed> feed) {
    _ownFeed = std::move(feed);
}

ScriptedPointerFeed& PointerInput::PlayScript(std::vector<ScriptedPress> presses,
                                              std::optional<TapRhythm> rhythm) {
    auto feed = std::make_unique<ScriptedPointerFeed>(std::move(presses), std::move(rhythm));
    // Stays valid after the move: only the owning pointer changes hands, the feed itself stays
    // where it is.
    ScriptedPointerFeed& script = *feed;
    UseFeed(std::move(feed));
    return script;
}

PointerFeed* PointerInput::feed() const {
    return _ownFeed ? _ownFeed.get() : _engine.services().extra.Find<PointerFeed>();
}

void PointerInput::Refresh() {
    PointerFeed* source = feed();
    // Without a source the default report clears the flags, while the last position is kept below.
    PointerReport report = source ? source->Poll(_engine.clock().unscaledTime) : PointerReport{};
    _state.downThisFrame = report.pressed;
    _state.upThisFrame = report.released;
    _state.held = report.isDown;
    _state.hovering = report.hovering;
    if (source) {
        _state.position = report.position;
    }
    // Press and release positions change only with their event, so they keep describing the latest
    // one.
    if (report.pressed) {
        _state.pressPosition = report.pressPosition;
    }
    if (report.released) {
        _state.releasePosition = report.releasePosition;
    }
}

}  // namespace engine
