#pragma once
// Handles to tweens. The engine's TweenManager (tween_manager.h) owns every tween and sequence;
// a handle only names one, so copies refer to the same tween, and a handle to a finished or
// killed tween reads as inactive and ignores every call. Settings chain:
//
//   TweenLocalPosition(*knife, target, 3).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
//
// Where the game does not fix a behaviour, this library does what established tween libraries
// do, one line each:
// - Tweens play as soon as they are made and are killed when complete (see SetAutoKill).
// - The default ease is OutQuad (TweenDefaults); a curve ease is read at progress 0..1.
// - A tween reads its start value when it starts, after its delay, not when it is made.
// - OnStart runs right after the start value is read.
// - Restart and Rewind replay from the start value read the first time; OnStart runs again.
// - OnPlay runs at the first update after the tween begins to play (made, Play, or Restart of
//   a paused or complete tween), after the delay; OnStart (if due) runs just before it.
// - Per update: OnUpdate, then OnStepComplete at each loop's end, then OnComplete at the end.
// - A complete tween that is not auto-killed rests at its end, paused: Play does nothing,
//   Restart replays it.
// - Complete() jumps to the end; the last OnStepComplete and OnComplete run, skipped loops
//   (and, unless asked, callbacks inside a sequence) do not. Endless tweens ignore it.
// - Kill runs OnKill, and OnComplete only when asked to complete first.
// - A tween whose target is destroyed dies at the next update without any callback, not even
//   OnKill; callbacks never run while their tween's target is dead.
// - The per-tween time scale applies to its delay as well; changing it takes effect at once.
// - A tween or sequence of zero length completes at its first update, whatever its loops.
// - A speed-based tween takes its duration from its distance when it starts; a zero distance
//   completes at once. Relative tweens also take their end when they start.
// - Tweens made during an update first advance in the next update.
// - Delay, speed-based and relative settings change nothing once the tween has started.

#include <cstdint>
#include <string>

#include "platform/curve.h"
#include "platform/ease.h"
#include "platform/object.h"
#include "platform/tween/callback.h"
#include "platform/tween/tween_types.h"

namespace engine {

class TweenManager;
class Sequence;

// The identity of a tween and everything that does not chain.
class TweenHandle {
  public:
    // True until the tween is killed (auto-killed at its end, by a call, or with its target).
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    // Seconds of one loop, or of all loops (infinity when endless). Speed-based tweens know
    // their duration only once started.
    float Duration(bool includeLoops = true) const;
    // Seconds played, without the delay.
    float Elapsed(bool includeLoops = true) const;
    int CompletedLoops() const;
    float timeScale() const;

    void Restart(bool includeDelay = true);
    // Back to the start values, paused.
    void Rewind(bool includeDelay = true);
    void Complete(bool withCallbacks = false);
    void Kill(bool complete = false);

    friend bool operator==(const TweenHandle&, const TweenHandle&) = default;

  protected:
    TweenHandle() = default;
    TweenHandle(std::uint64_t engineSerial, std::uint32_t slot, std::uint32_t generation)
        : _engine(engineSerial), _slot(slot), _generation(generation) {}

    void PlayNow();
    void PauseNow();
    void WriteEase(Ease ease);
    void WriteEase(const KeyframedCurve& curve);
    void WriteLoops(int loops, const LoopType* type);
    void WriteDelay(float seconds);
    void WriteSpeedBased(bool speedBased);
    void WriteRelative(bool relative);
    void WriteAutoKill(bool autoKill);
    void WriteId(int id);
    void WriteTag(std::string tag);
    void WriteTarget(const Object* target);
    void WriteUpdate(const UpdateMode* mode, bool realTime);
    void WriteTimeScale(float scale);
    void WriteCallback(int kind, Callback callback);

    std::uint64_t engineSerial() const { return _engine; }
    std::uint32_t slot() const { return _slot; }
    std::uint32_t generation() const { return _generation; }

  private:
    friend class TweenManager;
    // Calls `act(manager, index)` when the tween is still alive; a handle to a tween that is
    // gone does nothing. `Control` also refuses tweens nested in a sequence, naming `what`.
    template <class Act>
    void WithTween(Act&& act) const;
    template <class Act>
    void Control(const char* what, Act&& act);
    // A control that may run the tween's callbacks (restart, rewind, complete, kill): the
    // manager is kept busy meanwhile, so nothing in use is recycled under it.
    void ControlBusy(const char* what, void (TweenManager::*act)(std::uint32_t, bool), bool flag);
    std::uint64_t _engine = 0;
    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
};

// Chaining settings shared by Tween and Sequence; each returns the handle it was called on.
template <class Self>
class BasicTween : public TweenHandle {
  public:
    Self& Play() { return PlayNow(), self(); }
    Self& Pause() { return PauseNow(), self(); }
    Self& SetEase(Ease ease) { return WriteEase(ease), self(); }
    // The curve maps progress 0..1 to eased progress; it is copied into the tween.
    Self& SetEase(const KeyframedCurve& curve) { return WriteEase(curve), self(); }
    // Loops in all, -1 endless. Without a type the library default applies.
    Self& SetLoops(int loops) { return WriteLoops(loops, nullptr), self(); }
    Self& SetLoops(int loops, LoopType type) { return WriteLoops(loops, &type), self(); }
    Self& SetDelay(float seconds) { return WriteDelay(seconds), self(); }
    // The tween's amount becomes units per second instead of seconds. No effect on sequences.
    Self& SetSpeedBased(bool speedBased = true) { return WriteSpeedBased(speedBased), self(); }
    // The end value becomes an offset from where the property is when the tween starts.
    Self& SetRelative(bool relative = true) { return WriteRelative(relative), self(); }
    // Off: the tween stays alive when complete, to be restarted; kill it when done with it.
    Self& SetAutoKill(bool autoKill) { return WriteAutoKill(autoKill), self(); }
    Self& SetId(int id) { return WriteId(id), self(); }
    Self& SetTag(std::string tag) { return WriteTag(std::move(tag)), self(); }
    // Binds the tween to an object: it dies with it and never calls back once it is gone.
    Self& SetTarget(const Object* target) { return WriteTarget(target), self(); }
    // True: advances in real time, unaffected by the engine's time scale.
    Self& SetUpdate(bool realTime) { return WriteUpdate(nullptr, realTime), self(); }
    Self& SetUpdate(UpdateMode mode, bool realTime = false) {
        return WriteUpdate(&mode, realTime), self();
    }
    Self& SetTimeScale(float scale) { return WriteTimeScale(scale), self(); }

    Self& OnStart(Callback callback) { return WriteCallback(0, std::move(callback)), self(); }
    Self& OnPlay(Callback callback) { return WriteCallback(1, std::move(callback)), self(); }
    Self& OnUpdate(Callback callback) { return WriteCallback(2, std::move(callback)), self(); }
    Self& OnStepComplete(Callback callback) {
        return WriteCallback(3, std::move(callback)), self();
    }
    Self& OnComplete(Callback callback) { return WriteCallback(4, std::move(callback)), self(); }
    Self& OnKill(Callback callback) { return WriteCallback(5, std::move(callback)), self(); }

  protected:
    using TweenHandle::TweenHandle;

  private:
    Self& self() { return static_cast<Self&>(*this); }
};

class Tween final : public BasicTween<Tween> {
  public:
    Tween() = default;

  private:
    friend class TweenManager;
    friend class Sequence;
    using BasicTween::BasicTween;
};

}  // namespace engine
