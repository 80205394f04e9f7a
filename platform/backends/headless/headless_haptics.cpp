/*
 * Records haptic requests instead of playing them. The On... methods all go through Record, which
 * trims the window, counts and stamps the time, then returns the new entry for the caller to fill
 * in.
 */
#include "platform/backends/headless/headless_haptics.h"

#include "platform/engine.h"

namespace engine::headless {

namespace {
float Now() {
    // Without a running engine, requests are stamped 0.
    Engine* running = Engine::TryCurrent();
    return running ? running->clock().unscaledTime : 0.0f;
}
}  // namespace

// At least 1, because Record would otherwise call pop_front on an empty deque.
HeadlessHaptics::HeadlessHaptics(std::size_t window) : _window(window > 0 ? window : 1) {}

void HeadlessHaptics::Clear() {
    _played.clear();
    _playedCount = 0;
}

std::vector<HapticPreset> HeadlessHaptics::presets() const {
    std::vector<HapticPreset> out;
    for (const Played& entry : _played) {
        if (entry.kind == Played::Kind::Preset) {
            out.push_back(entry.preset);
        }
    }
    return out;
}

bool HeadlessHaptics::IsPlayingConstant() const {
    // Any later request replaces a constant haptic, as on a phone's engine.
    if (_played.empty() || _played.back().kind != Played::Kind::Constant) {
        return false;
    }
    const Played& last = _played.back();
    // Started at 2.0 for 0.5 seconds, it plays at 2.4 but no longer at 2.5. A stop is an entry
    // too, so it ends the haptic by being last.
    return Now() < last.atRealSeconds + last.durationSeconds;
}

void HeadlessHaptics::OnPreset(HapticPreset preset) {
    Record(Played::Kind::Preset).preset = preset;
}

void HeadlessHaptics::OnEmphasis(float amplitude, float frequency) {
    Played& entry = Record(Played::Kind::Emphasis);
    entry.amplitude = amplitude;
    entry.frequency = frequency;
}

void HeadlessHaptics::OnConstant(float amplitude, float frequency, float durationSeconds) {
    Played& entry = Record(Played::Kind::Constant);
    entry.amplitude = amplitude;
    entry.frequency = frequency;
    entry.durationSeconds = durationSeconds;
}

void HeadlessHaptics::OnStop() {
    Record(Played::Kind::Stop);
}

HeadlessHaptics::Played& HeadlessHaptics::Record(Played::Kind kind) {
    // Dropping the oldest leaves the count alone: a window of 2 after three requests holds 2
    // entries, with a count of 3.
    if (_played.size() >= _window) {
        _played.pop_front();
    }
    ++_playedCount;
    Played& entry = _played.emplace_back();
    entry.kind = kind;
    entry.atRealSeconds = Now();
    return entry;
}

}  // namespace engine::headless
