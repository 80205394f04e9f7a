#pragma once
// The manager's record of one tween or sequence. Internal to the tween library: game code
// holds Tween and Sequence handles, never slots.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/curve.h"
#include "platform/ease.h"
#include "platform/object.h"
#include "platform/tween/callback.h"
#include "platform/tween/inline_box.h"
#include "platform/tween/tween_track.h"
#include "platform/tween/tween_types.h"

namespace engine::tween_detail {

inline constexpr std::uint32_t kNoSlot = 0xffffffffu;

enum class SlotState : std::uint8_t { Free, Live, Dead };
enum class SlotKind : std::uint8_t { Tweener, Sequence };
enum CallbackKind : std::uint8_t {
    kOnStart,
    kOnPlay,
    kOnUpdate,
    kOnStepComplete,
    kOnComplete,
    kOnKill,
    kCallbackKinds
};

struct SequenceItem {
    enum class Kind : std::uint8_t { Child, Callback, Interval };
    enum class Place : std::uint8_t { Append, Join, Insert, Prepend };
    Kind kind = Kind::Interval;
    Place place = Place::Append;
    float at = 0;  // the insert time, or the interval's length
    std::uint32_t child = kNoSlot;
    Callback callback;
    // Set by the layout.
    float start = 0;
    float length = 0;
    std::uint32_t pass = 0;  // the render pass that last handled this item
};

struct SequenceData {
    std::vector<SequenceItem> items;
    std::vector<std::uint16_t> order;  // item indices by start time, then by insertion
    float lastLocal = -1;              // where the last render left the playhead; -1: before 0
    std::uint32_t pass = 0;
};

// Aligned so the fields read every frame and the track share the first two cache lines.
struct alignas(64) Slot {
    // Read on every update.
    float position = 0;     // seconds into the current loop
    float duration = 0;     // seconds of one loop
    float invDuration = 0;  // 1 / duration while steady
    float timeScale = 1;
    float delay = 0;
    float delayElapsed = 0;
    int loops = 1;  // -1: endless
    int completedLoops = 0;
    std::uint32_t generation = 0;
    std::uint32_t stamp = 0;          // bumped when a control moves the playhead
    std::uint32_t callbackEpoch = 0;  // bumped when a callback is set
    const Liveness* targetAlive = nullptr;
    EaseFunction easeFunction = EaseFunctionOf(Ease::OutQuad);
    SlotState state = SlotState::Free;
    SlotKind kind = SlotKind::Tweener;
    Ease ease = Ease::OutQuad;
    LoopType loopType = LoopType::Restart;
    UpdateMode updateMode = UpdateMode::Normal;
    bool playing = false;
    bool realTime = false;
    bool started = false;     // start values read
    bool startFired = false;  // OnStart ran since the last rewind
    bool playPending = false;
    bool complete = false;
    bool nested = false;
    bool autoKill = true;
    bool speedBased = false;
    bool relative = false;
    bool customEase = false;
    bool hasOnUpdate = false;
    // Mid-run with nothing due but value updates: the per-frame pass takes its short path.
    // Set by Advance; cleared by whatever could make that untrue.
    bool steady = false;
    InlineBox<TweenTrack, 96> track;

    // Read when something happens.
    float amount = 0;  // the duration asked for or, speed-based, the units per second
    std::uint32_t parent = kNoSlot;
    bool hasId = false;
    int id = 0;
    std::size_t tagHash = 0;
    std::string tag;
    const Object* target = nullptr;
    std::shared_ptr<const Liveness> targetLiveness;
    KeyframedCurve curve;
    std::array<Callback, kCallbackKinds> callbacks;
    SequenceData* sequence = nullptr;

    bool TargetDead() const { return targetAlive && !targetAlive->alive; }
    bool SteadyNow() const {
        return state == SlotState::Live && kind == SlotKind::Tweener && !nested && !customEase &&
               startFired && !playPending && !complete && delayElapsed >= delay;
    }
    // The loop whose playing is shown: the last one once complete.
    int shownLoop() const { return complete ? completedLoops - 1 : completedLoops; }
};

// Writes a tween's value for its current position; yoyo loops of odd number play backwards.
inline void RenderTweener(Slot& s) {
    float t = s.duration > 0 ? s.position / s.duration : 1.0f;
    if (s.loopType == LoopType::Yoyo && (s.shownLoop() & 1)) {
        t = 1 - t;
    }
    if (TweenTrack* track = s.track.get()) {
        track->Apply(s.customEase ? s.curve.Evaluate(t) : s.easeFunction(t));
    }
}

}  // namespace engine::tween_detail
