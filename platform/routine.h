#pragma once
// Routines: work spread over frames without coroutines. A routine is a step function that the
// engine calls once when started and again whenever the wait it returned is over; the step
// keeps its own state in its captures. `Steps` chains several steps one after another.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/object.h"

namespace engine {

class Component;

// What a routine step waits for before the engine calls it again.
class Wait {
  public:
    enum class Kind { Done, NextFrame, Frames, Seconds, RealSeconds, Until };

    static Wait Done() { return Wait(Kind::Done); }
    static Wait NextFrame() { return Wait(Kind::NextFrame); }
    static Wait Frames(int count);
    // Seconds of game time (scaled by the time scale).
    static Wait Seconds(float seconds);
    // Seconds of real time (unaffected by the time scale).
    static Wait RealSeconds(float seconds);
    // Checked once per frame from the next frame on.
    static Wait Until(std::function<bool()> condition);

    Kind kind() const { return _kind; }
    float amount() const { return _amount; }
    const std::function<bool()>& condition() const { return _condition; }

  private:
    explicit Wait(Kind kind) : _kind(kind) {}
    Kind _kind;
    float _amount = 0;
    std::function<bool()> _condition;
};

using RoutineStep = std::function<Wait()>;

// Runs the given steps in order; each step's wait is served before the next step runs.
RoutineStep Steps(std::vector<RoutineStep> steps);

// Identifies a running routine; empty after it finished or was stopped.
class RoutineHandle {
  public:
    RoutineHandle() = default;
    bool empty() const { return _id == 0; }
    explicit operator bool() const { return !empty(); }
    friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;

  private:
    friend class RoutineScheduler;
    explicit RoutineHandle(std::uint64_t id) : _id(id) {}
    std::uint64_t _id = 0;
};

// Owned by the engine; resumes routines once per frame after Update.
class RoutineScheduler {
  public:
    RoutineHandle Start(Component& owner, RoutineStep step);
    bool IsRunning(const RoutineHandle& handle) const;
    void Stop(const RoutineHandle& handle);
    void StopAllOf(const Component& owner);
    void Resume(float deltaTime, float unscaledDeltaTime);
    std::size_t runningCount() const;

  private:
    struct Entry {
        std::uint64_t id;
        const Component* owner;
        std::shared_ptr<const Liveness> ownerLiveness;
        RoutineStep step;
        Wait wait = Wait::NextFrame();
        float waited = 0;
        int framesLeft = 0;
        bool stopped = false;
    };
    // Runs the step and records its next wait; returns false when the routine is done.
    static bool Advance(Entry& entry);
    static bool WaitIsOver(Entry& entry, float deltaTime, float unscaledDeltaTime);

    std::vector<std::unique_ptr<Entry>> _entries;
    std::uint64_t _nextId = 1;
};

}  // namespace engine
