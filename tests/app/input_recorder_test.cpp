// What the recorder keeps of a session and how it comes back: every frame's own step, exactly,
// through the file's text; and, under a size limit, a recording that stops once, says why, and
// replays up to where it stopped.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/replay/input_recorder.h"
#include "app/replay/input_replayer.h"
#include "app/tap_script.h"
#include "platform/backends/headless/headless_backend.h"
#include "platform/engine.h"
#include "platform/input/pointer_input.h"
#include "platform/log.h"
#include "support/temp_folder.h"

namespace {

// A browser's frame times: runs held for a while, then frames that each take their own time.
std::vector<float> BrowserSteps(int frames) {
    std::vector<float> steps;
    for (int i = 0; i < frames; ++i) {
        bool jittering = (i / 50) % 2 == 1;
        steps.push_back(jittering ? 0.0161f + 0.00013f * static_cast<float>(i % 7) +
                                        1e-7f * static_cast<float>(i)
                                  : 1.0f / 60.0f);
    }
    return steps;
}

std::unique_ptr<engine::Engine> Game(const std::filesystem::path& folder) {
    engine::EngineOptions options;
    options.dataDir = folder;
    return std::make_unique<engine::Engine>(options, engine::headless::MakeServices());
}

// Plays the steps with a finger tapping five times a second, recording under `mostBytes`.
app::InputRecording Record(const std::filesystem::path& folder, const std::vector<float>& steps,
                           std::size_t mostBytes) {
    auto game = Game(folder);
    game->Subsystem<engine::PointerInput>().PlayScript({}, app::SteadyTaps(5, {300, 500}));
    app::InputRecorder recorder(*game, 3, "", mostBytes);
    for (float step : steps) {
        game->Step(step);
    }
    EXPECT_LE(recorder.bytes(), mostBytes);
    return recorder.recording();
}

// The steps a replay of the recording's text plays, frame by frame, to its end.
std::vector<float> Replayed(const std::filesystem::path& folder, const std::string& text) {
    app::InputRecording recording = app::InputRecording::Parse(text);
    auto game = Game(folder);
    app::InputReplayer replayer(*game, recording);
    std::vector<float> steps;
    while (!replayer.done()) {
        steps.push_back(replayer.NextStep());
        game->Step(steps.back());
    }
    return steps;
}

TEST(InputRecorder, EveryFramesStepComesBackExactlyAndHeldStepsTakeOneLine) {
    test_support::TempFolder folder;
    const std::vector<float> steps = BrowserSteps(400);
    app::InputRecording recording =
        Record(folder.path() / "played", steps, app::InputRecorder::kNoLimit);
    ASSERT_EQ(recording.lastFrame, 400);
    EXPECT_TRUE(recording.note.empty());
    const std::string text = recording.Serialise();
    EXPECT_EQ(Replayed(folder.path() / "replayed", text), steps);
    // The first held step, then each jittering run with the held step it ends on: a line each,
    // besides the taps'.
    int stepLines = 0;
    for (std::size_t at = text.find("\"dt"); at != std::string::npos;
         at = text.find("\"dt", at + 1)) {
        ++stepLines;
    }
    EXPECT_EQ(stepLines, 5);
}

TEST(InputRecorder, ALimitStopsTheRecordingOnceAndItReplaysToWhereItStopped) {
    test_support::TempFolder folder;
    const std::vector<float> steps = BrowserSteps(2000);
    engine::log::Capture log;
    app::InputRecording recording = Record(folder.path() / "played", steps, 6000);
    EXPECT_EQ(log.Count(engine::log::Level::Warning), 1);
    EXPECT_TRUE(log.Contains("the recording stopped at frame")) << recording.note;
    ASSERT_GT(recording.lastFrame, 100);
    ASSERT_LT(recording.lastFrame, 2000);
    EXPECT_NE(recording.note.find("frame " + std::to_string(recording.lastFrame + 1)),
              std::string::npos)
        << recording.note;

    const std::string text = recording.Serialise();
    app::InputRecording parsed = app::InputRecording::Parse(text);
    EXPECT_EQ(parsed.note, recording.note);
    EXPECT_FALSE(parsed.quitAtEnd) << "the player went on playing";
    std::vector<float> kept(steps.begin(), steps.begin() + recording.lastFrame);
    EXPECT_EQ(Replayed(folder.path() / "replayed", text), kept);
}

}  // namespace
