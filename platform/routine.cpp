/*
 * Runs step functions over many frames by keeping, for each routine, its step and the wait that
 * step last returned. Start calls the step once and stores an entry; Resume then measures the wait
 * through WaitIsOver and, once it has ended, calls the step again through Advance. Stopping only
 * sets a flag, which the queries respect, and Resume erases flagged entries at its end.
 */
#include "platform/routine.h"

#include <algorithm>

#include "platform/component.h"

namespace engine {

Wait Wait::Frames(int count) {
    Wait wait(Kind::Frames);
    wait._amount = static_cast<float>(std::max(count, 1));
    return wait;
}

Wait Wait::Seconds(float seconds) {
    Wait wait(Kind::Seconds);
    wait._amount = seconds;
    return wait;
}

Wait Wait::RealSeconds(float seconds) {
    Wait wait(Kind::RealSeconds);
    wait._amount = seconds;
    return wait;
}

Wait Wait::Until(std::function<bool()> condition) {
    Wait wait(Kind::Until);
    wait._condition = std::move(condition);
    return wait;
}

RoutineStep Steps(std::vector<RoutineStep> steps) {
    auto list = std::make_shared<std::vector<RoutineStep>>(std::move(steps));
    auto index = std::make_shared<std::size_t>(0);
    return [list, index]() -> Wait {
        while (*index < list->size()) {
            // The position moves on before the step is called, so a listed step runs at most once,
            // even if it returns a wait. If A returns Done and B returns Seconds(1), one call runs
            // both and hands back B's wait.
            Wait wait = (*list)[(*index)++]();
            if (wait.kind() != Wait::Kind::Done) {
                return wait;
            }
        }
        return Wait::Done();
    };
}

RoutineHandle RoutineScheduler::Start(Component& owner, RoutineStep step) {
    auto entry = std::make_unique<Entry>();
    entry->id = _nextId++;
    entry->owner = &owner;
    entry->ownerLiveness = owner.liveness();
    entry->step = std::move(step);
    // This reference survives a reallocation of _entries when the step starts other routines,
    // since the entry itself is on the heap.
    Entry& running = *entry;
    _entries.push_back(std::move(entry));
    // Like any routine start, the first step runs right away, up to its first wait.
    if (!Advance(running)) {
        running.stopped = true;
        return RoutineHandle();
    }
    return RoutineHandle(running.id);
}

bool RoutineScheduler::IsRunning(const RoutineHandle& handle) const {
    return std::any_of(_entries.begin(), _entries.end(), [&](const auto& e) {
        return e->id == handle._id && !e->stopped && !handle.empty();
    });
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    for (auto& entry : _entries) {
        if (entry->id == handle._id) {
            // Flagged rather than erased, so a step can stop routines, its own included, while
            // Resume is walking _entries.
            entry->stopped = true;
        }
    }
}

void RoutineScheduler::StopAllOf(const Component& owner) {
    for (auto& entry : _entries) {
        if (entry->owner == &owner) {
            entry->stopped = true;
        }
    }
}

std::size_t RoutineScheduler::runningCount() const {
    return static_cast<std::size_t>(
        std::count_if(_entries.begin(), _entries.end(), [](const auto& e) { return !e->stopped; }));
}

bool RoutineScheduler::Advance(Entry& entry) {
    entry.wait = entry.step();
    entry.waited = 0;
    entry.framesLeft =
        entry.wait.kind() == Wait::Kind::Frames ? static_cast<int>(entry.wait.amount()) : 1;
    return entry.wait.kind() != Wait::Kind::Done;
}

bool RoutineScheduler::WaitIsOver(Entry& entry, float deltaTime, float unscaledDeltaTime) {
    switch (entry.wait.kind()) {
        case Wait::Kind::Done:
            return false;
        case Wait::Kind::NextFrame:
        case Wait::Kind::Frames:
            // Frames(3) goes 2, 1, 0 and ends on the third Resume; NextFrame starts from the 1 set
            // in Advance.
            return --entry.framesLeft <= 0;
        case Wait::Kind::Seconds:
            // Time past the target is dropped, because Advance resets waited: Seconds(1) at 0.4
            // per frame ends at 1.2, and the next wait starts from 0.
            entry.waited += deltaTime;
            return entry.waited >= entry.wait.amount();
        case Wait::Kind::RealSeconds:
            entry.waited += unscaledDeltaTime;
            return entry.waited >= entry.wait.amount();
        case Wait::Kind::Until:
            return entry.wait.condition()();
    }
    return false;
}

void RoutineScheduler::Resume(float deltaTime, float unscaledDeltaTime) {
    // Routines started while resuming wait for the next frame; their first step already ran.
    const std::size_t count = _entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Liveness is tested before owner is dereferenced, as that raw pointer may dangle once the
        // component is gone.
        Entry& entry = *_entries[i];
        // An owner that is going away at the end of this frame gets no more callbacks.
        if (entry.stopped || !entry.ownerLiveness->alive || entry.owner->IsDestroyRequested()) {
            entry.stopped = true;
            continue;
        }
        if (WaitIsOver(entry, deltaTime, unscaledDeltaTime) && !Advance(entry)) {
            entry.stopped = true;
        }
    }
    std::erase_if(_entries, [](const auto& e) { return e->stopped; });
}

}  // namespace engine
