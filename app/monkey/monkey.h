#pragma once
// The whole game played headless at random, as a restless child would: taps anywhere, taps on
// every interactable button of the screens shown (so new screens are covered as they come),
// swipes, core changes, and quits and restarts on the same save folder. After every frame the
// invariants are checked; the first break stops the run with its frame. The same seed makes
// the same run.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "app/monkey/monkey_invariants.h"

namespace app {

struct MonkeyOptions {
    float seconds = 60;  // simulated play time, restarts and loading included
    std::uint64_t seed = 1;
    std::optional<std::filesystem::path> dataDir;  // empty: a new temporary folder
};

struct MonkeyReport {
    std::int64_t frames = 0;
    double simulatedSeconds = 0;
    double wallSeconds = 0;
    int restarts = 0;
    int coreChanges = 0;
    std::int64_t taps = 0;
    std::int64_t buttonTaps = 0;
    std::int64_t swipes = 0;
    std::int64_t checks = 0;
    std::optional<InvariantBreak> broken;
    std::int64_t breakFrame = 0;  // the frame after which the break was seen, from 1
    std::filesystem::path dataDir;
};

MonkeyReport RunMonkey(const MonkeyOptions& options);

}  // namespace app
