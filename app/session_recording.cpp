/*
 * Ties recording and replaying to one run of the program. The constructor reads a replay and
 * overwrites the matching command-line options, Attach connects the replayer and recorder to the
 * engine, and Finish writes the recording and lets go of both. They must be called in that order,
 * with the constructor before the options are used to set up the engine.
 */
#include "app/session_recording.h"

#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

#include "platform/engine.h"
#include "platform/log.h"

namespace app {

namespace {

InputRecording ReadRecording(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error("cannot read the recording " + path.string());
    }
    std::stringstream text;
    text << file.rdbuf();
    return InputRecording::Parse(text.str());
}

std::filesystem::path NewTemporaryFolder() {
    std::random_device entropy;
    // create_directory returns false when the name is taken, so another number is tried; other
    // failures throw at once.
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                       ("morvane-replay-" + std::to_string(entropy()));
        if (std::filesystem::create_directory(folder)) {
            return folder;
        }
    }
    throw std::runtime_error("no temporary folder for the replay");
}

}  // namespace

SessionRecording::SessionRecording(CommandLine& line) : _recordTo(line.record) {
    if (line.replay) {
        _replay = ReadRecording(*line.replay);
        line.seed = _replay->seed;
        line.scene = _replay->scene;
        line.development = _replay->development;
        line.tapsPerSecond.reset();
        // A picture of the replay is drawn at the recorded screen's size.
        if (line.screenshot && !line.screenSize && !_replay->screens.empty()) {
            // A size given on the command line wins over the recorded one.
            line.screenSize = {_replay->screens.front().width, _replay->screens.front().height};
        }
        if (!line.dataDir) {
            // A folder given by the user is kept, but PrepareFolder throws unless it is empty or
            // new.
            line.dataDir = NewTemporaryFolder();
        }
        InputReplayer::PrepareFolder(*line.dataDir, *_replay);
        engine::log::Info("morvane: replaying " + std::to_string(_replay->lastFrame) +
                          " frames on the save folder " + line.dataDir->string());
        if (!_replay->note.empty()) {
            engine::log::Info("morvane: " + _replay->note);
        }
    }
    // Taken after the replay's changes, so recording a replay stores the replayed seed and scene.
    _seed = line.seed;
    _scene = line.scene;
}

SessionRecording::~SessionRecording() = default;

void SessionRecording::Attach(engine::Engine& engine) {
    if (_replay) {
        // The replayer refers to the recording held here, so that must stay in place until Finish.
        _replayer = std::make_unique<InputReplayer>(engine, *_replay);
    }
    if (_recordTo) {
        _recorder = std::make_unique<InputRecorder>(engine, _seed, _scene);
    }
}

bool SessionRecording::Finish() {
    // Must come before the resets, as it reads the recorder.
    bool written = WriteRecording();
    // The recorder and the replayer hook into the engine, which ends with the run: let go of it
    // now, not when the session itself goes at the end of main.
    _recorder.reset();
    _replayer.reset();
    return written;
}

bool SessionRecording::WriteRecording() const {
    // With nothing to record the run counts as a success.
    if (!_recorder) {
        return true;
    }
    std::ofstream file(*_recordTo, std::ios::binary | std::ios::trunc);
    file << _recorder->recording().Serialise();
    // Closing flushes the buffer, so the test below also catches a disk that filled up at the end.
    file.close();
    if (!file) {
        std::fprintf(stderr, "morvane: could not write the recording to %s\n",
                     _recordTo->string().c_str());
        return false;
    }
    engine::log::Info("morvane: recorded " + std::to_string(_recorder->recording().lastFrame) +
                      " frames to " + _recordTo->string());
    return true;
}

}  // namespace app
