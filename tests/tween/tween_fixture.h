#pragma once
// A running engine with its tween manager, a float to animate and a journal that callbacks
// write into, for the tween tests.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/engine.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tween_manager.h"

namespace tween_test {

using Lines = std::vector<std::string>;

class TweenTest : public ::testing::Test {
  protected:
    // Frames of up to a second are played as they come, not capped as stalls.
    TweenTest() { game.clock().maximumDeltaTime = 1; }

    // Frames of a quarter second: sums of them are exact in floats.
    static constexpr float kFrame = 0.25f;

    void Frames(int count, float seconds = kFrame) {
        for (int i = 0; i < count; ++i) {
            game.Step(seconds);
        }
    }
    // A tween of `*value` (default: `value` below) to `end`, linear unless set otherwise.
    engine::Tween Tween(float end, float duration, float* target = nullptr) {
        float* v = target ? target : &value;
        return tweens.To([v] { return *v; }, [v](float x) { *v = x; }, end, duration)
            .SetEase(engine::Ease::Linear);
    }
    // A callback that writes `line` into the journal.
    engine::Callback Note(std::string line) {
        return [this, line = std::move(line)] { journal.push_back(line); };
    }
    Lines Take() { return std::exchange(journal, {}); }

    Lines journal;
    engine::Engine game;
    engine::TweenManager& tweens = game.Subsystem<engine::TweenManager>();
    float value = 0;
};

}  // namespace tween_test
