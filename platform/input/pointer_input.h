#pragma once
// The engine's primary pointer: refreshed once per frame, at the input stage, from the feed the
// backend provides (EngineServices::extra, type PointerFeed) or from one set here (a script).
// Without either the pointer never goes down. Reach it with engine.Subsystem<PointerInput>().

#include <memory>
#include <optional>
#include <vector>

#include "platform/input/pointer_feed.h"
#include "platform/input/pointer_state.h"
#include "platform/input/scripted_pointer_feed.h"

namespace engine {

class Engine;

class PointerInput {
  public:
    explicit PointerInput(Engine& engine);
    ~PointerInput();
    PointerInput(const PointerInput&) = delete;
    PointerInput& operator=(const PointerInput&) = delete;

    // The state of the current frame (positions in pixels, origin bottom-left).
    const PointerState& state() const { return _state; }
    bool GetDown() const { return _state.downThisFrame; }
    bool GetHeld() const { return _state.held; }
    bool GetUp() const { return _state.upThisFrame; }
    Vec2 position() const { return _state.position; }

    // Takes over from the backend's feed from the next frame on; nullptr returns to it.
    void UseFeed(std::unique_ptr<PointerFeed> feed);
    // Shorthand for UseFeed with a ScriptedPointerFeed; the feed is returned for adding presses
    // while it plays (it lives until the next UseFeed). A rhythm taps steadily beside them.
    ScriptedPointerFeed& PlayScript(std::vector<ScriptedPress> presses,
                                    std::optional<TapRhythm> rhythm = std::nullopt);
    PointerFeed* feed() const;

  private:
    void Refresh();

    Engine& _engine;
    int _hook;
    std::unique_ptr<PointerFeed> _ownFeed;
    PointerState _state;
};

}  // namespace engine
