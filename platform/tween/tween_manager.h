#pragma once
// The engine's tweens: a pool of every tween and sequence, advanced from the engine's frame
// hooks (or by hand in manual mode), and the calls that make, find and kill them. One per
// engine, made on first use: engine.Subsystem<TweenManager>(), or Tweens() for the running one.
//
// A type-specific tween is a thin free function on top of To(), kept in its own module's
// header. A fade of a UI image, say, in platform/ui/:
//
//   inline Tween TweenFade(Image& image, float alpha, float duration) {
//       return image.engine().Subsystem<TweenManager>().To(
//           [&image] { return image.color().a; },
//           [&image](float a) { Color c = image.color(); c.a = a; image.set_color(c); },
//           alpha, duration, &image);
//   }
//
// Passing the image as the target is what makes capturing it safe: the tween dies with the
// image, before its getter or setter could reach it.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/math.h"
#include "platform/object.h"
#include "platform/tween/sequence.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_slot.h"

namespace engine {

class Engine;

class TweenManager {
  public:
    explicit TweenManager(Engine& engine);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Settings that new tweens and sequences take.
    TweenDefaults& defaults() { return _defaults; }
    // Makes room for this many tweens and sequences alive at once, up front (it never shrinks).
    // Going beyond still works: the pool grows, with a warning, as established libraries do.
    void SetCapacity(int tweens, int sequences);
    int tweenCapacity() const { return static_cast<int>(_slotCount) - _sequenceCapacity; }
    int sequenceCapacity() const { return _sequenceCapacity; }

    // A tween of a property through its getter and setter, from where it is when the tween
    // starts to `end` (or, relative, by `end`) over `duration` seconds. With a target the tween
    // dies with that object. T is float, int, Vec2, Vec3, Quat or Color.
    template <class T, class Getter, class Setter>
    Tween To(Getter getter, Setter setter, T end, float duration, const Object* target = nullptr);
    // Swings a Vec3 property out by `punch` and back to where it started (see punch.h):
    // `vibrato` swings per second, `elasticity` 0..1 how far each swing goes back past it.
    template <class Getter, class Setter>
    Tween Punch(Getter getter, Setter setter, Vec3 punch, float duration, int vibrato = 10,
                float elasticity = 1, const Object* target = nullptr);
    Sequence NewSequence();
    // Runs `callback` after `seconds` of game time (or real time); when looped, at the end of
    // every loop, as it is the call's step-complete callback.
    Tween DelayedCall(float seconds, Callback callback, bool realTime = false);

    // Kill the matching tweens and sequences (not tweens inside sequences); return how many.
    int KillById(int id, bool complete = false);
    int KillByTag(std::string_view tag, bool complete = false);
    int KillByTarget(const Object* target, bool complete = false);
    int KillAll(bool complete = false);
    // Tweens and sequences alive at the top level, playing or paused.
    int activeCount() const;

    // Advances the tweens of `mode`: each takes the scaled or the real delta, times its own
    // time scale. The engine's hooks call it for Normal, Late and Fixed.
    void Update(UpdateMode mode, float deltaTime, float unscaledDeltaTime);
    // Advances the tweens of UpdateMode::Manual (TweenDefaults::updateMode may make that all).
    void ManualUpdate(float deltaTime, float unscaledDeltaTime) {
        Update(UpdateMode::Manual, deltaTime, unscaledDeltaTime);
    }

  private:
    friend class TweenHandle;
    friend class Sequence;
    using Slot = tween_detail::Slot;
    using SlotKind = tween_detail::SlotKind;
    using SequenceItem = tween_detail::SequenceItem;
    using SequenceData = tween_detail::SequenceData;
    struct Mark {
        std::uint32_t generation;
        std::uint32_t stamp;
    };
    // Kept by every call that may run game code; recycling waits until the outermost ends, so
    // nothing still in use (a running closure, a track, a slot being advanced) is freed.
    class Busy {
      public:
        explicit Busy(TweenManager& manager) : _manager(manager) { ++_manager._busy; }
        ~Busy();
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;

      private:
        TweenManager& _manager;
    };

    static constexpr std::uint32_t kBlockShift = 8;
    static constexpr std::uint32_t kBlockSize = 1u << kBlockShift;

    Slot& SlotAt(std::uint32_t i) const { return _blocks[i >> kBlockShift][i & (kBlockSize - 1)]; }
    static Mark MarkOf(const Slot& s) { return {s.generation, s.stamp}; }
    static bool Unchanged(const Slot& s, Mark mark) {
        return s.generation == mark.generation && s.stamp == mark.stamp;
    }
    // The manager and slot a handle names, when it is still alive.
    static TweenManager* Owner(const TweenHandle& handle, std::uint32_t* index);
    template <class THandle>
    THandle HandleOf(std::uint32_t i) const {
        return THandle(_serial, i, SlotAt(i).generation);
    }

    // tween_pool.cpp
    std::uint32_t NewSlot(SlotKind kind, float amount, const Object* target);
    void GrowTo(std::size_t slots);
    void Retire(std::uint32_t i, bool fireOnKill);
    void Recycle(std::uint32_t i);
    void Flush();
    void SetTarget(Slot& s, const Object* target);
    SequenceData* TakeSequenceData();

    // tween_update.cpp
    void UpdateSlot(std::uint32_t i, UpdateMode mode, float deltaTime, float unscaledDeltaTime);
    // Counts a frame of a tween's delay when the delay outlasts it; false when the tween needs
    // the full update.
    static bool WaitingOutDelay(Slot& s, UpdateMode mode, float deltaTime, float unscaledDeltaTime);

    // tween_timeline.cpp
    void Advance(std::uint32_t i, float dt);
    bool Forward(std::uint32_t i, float dt);
    bool ForwardTweener(std::uint32_t i, float dt);
    bool ForwardSequence(std::uint32_t i, float dt);
    bool Finish(std::uint32_t i, Mark mark);
    bool StepComplete(std::uint32_t i, Mark mark);
    void Startup(std::uint32_t i);
    bool RenderSequence(std::uint32_t i, float position);
    bool ForwardPass(std::uint32_t i, float from, float to);
    bool BackwardPass(std::uint32_t i, float from, float to);
    bool EnterChild(std::uint32_t child);
    bool SeekChild(std::uint32_t child, float bodyTime, bool forward);
    void RewindSilently(std::uint32_t i);
    void RewindChildren(std::uint32_t i);
    bool Fire(std::uint32_t i, tween_detail::CallbackKind kind, Mark mark);

    // tween_control.cpp
    void PlaySlot(std::uint32_t i);
    void RestartSlot(std::uint32_t i, bool includeDelay);
    void RewindSlot(std::uint32_t i, bool includeDelay);
    void CompleteSlot(std::uint32_t i, bool withCallbacks);
    void KillSlot(std::uint32_t i, bool complete);
    bool RefuseNested(const Slot& s, const char* what) const;
    template <class Match>
    int KillMatching(Match match, bool complete);

    // sequence_layout.cpp
    static void AddToSequence(const Sequence& sequence, SequenceItem item, const Tween* child);
    bool Contains(std::uint32_t outer, std::uint32_t inner) const;
    void Layout(Slot& sequence);
    float ItemLength(const SequenceItem& item) const;
    float FullLength(const Slot& s) const;

    Engine& _engine;
    std::uint64_t _serial;
    TweenDefaults _defaults;
    std::vector<std::unique_ptr<Slot[]>> _blocks;
    std::size_t _slotCount = 0;
    int _sequenceCapacity = 0;
    std::vector<std::uint32_t> _free;  // a stack: the most recently freed slot is reused first
    std::vector<std::uint32_t> _active;
    std::vector<std::uint32_t> _dead;       // killed, waiting for the outermost call to end
    std::vector<std::uint32_t> _recycling;  // swapped with _dead while recycling
    int _modeCount[4] = {0, 0, 0, 0};       // top-level tweens per update mode
    std::vector<std::unique_ptr<SequenceData>> _sequenceStore;
    std::vector<SequenceData*> _freeSequences;
    int _liveSequences = 0;
    int _busy = 0;
    bool _activeDirty = false;
    bool _updating = false;
    bool _flushing = false;
    bool _destroying = false;
    bool _quietInternal = false;  // Complete() without callbacks: nothing inside a sequence runs
    bool _quietSteps = false;     // Complete(): only the last step-complete runs
    int _hooks[3] = {0, 0, 0};
};

// The running engine's tween manager.
TweenManager& Tweens();

template <class T, class Getter, class Setter>
Tween TweenManager::To(Getter getter, Setter setter, T end, float duration, const Object* target) {
    static_assert(tween_values::kTweenable<T>,
                  "tweens animate float, int, Vec2, Vec3, Quat or Color values");
    std::uint32_t i = NewSlot(SlotKind::Tweener, duration, target);
    SlotAt(i).track.template Emplace<tween_detail::PropertyTrack<T, Getter, Setter>>(
        std::move(getter), std::move(setter), end);
    return HandleOf<Tween>(i);
}

template <class Getter, class Setter>
Tween TweenManager::Punch(Getter getter, Setter setter, Vec3 punch, float duration, int vibrato,
                          float elasticity, const Object* target) {
    std::uint32_t i = NewSlot(SlotKind::Tweener, duration, target);
    SlotAt(i).track.template Emplace<tween_detail::PunchTrack<Getter, Setter>>(
        std::move(getter), std::move(setter), punch, PunchSwings(vibrato, duration), elasticity);
    return HandleOf<Tween>(i);
}

}  // namespace engine
