#pragma once
// A recording of a session's input: the seed and the scene it started from, the save folder as
// it was before the first frame, and, frame by frame, what changed in the pointer, the frame's
// real time step and the screen's size. Played back on a copy of that folder it brings the game
// to the same state, so a player's report replays on a desktop.
//
// The file is JSON lines: a header object, then one object per change, in frame order:
//   {"morvane-recording":1,"seed":1,"scene":"","development":false,"quitAtEnd":true,
//    "files":{"data/X.save":"<base64>"},"note":"..."}      (the note only when there is one)
//   {"f":12,"dt":0.016667}                     the step from frame 12 on
//   {"f":30,"dts":[0.0166,0.0171,0.0163]}      the steps of frames 30, 31 and 32, one each
//                                              (a browser's frames rarely take the same time)
//   {"f":12,"screen":[1080,1920]}              the screen's size from frame 12 on
//   {"f":40,"pointer":[down,held,up,hovering,x,y,pressX,pressY,releaseX,releaseY]}
//   {"f":9000,"end":true}                      the last frame played

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/input/pointer_state.h"

namespace app {

struct InputRecording {
    struct PointerChange {
        int frame = 0;
        engine::PointerState state;
    };
    struct StepChange {
        int frame = 0;
        float seconds = 0;
    };
    struct ScreenChange {
        int frame = 0;
        int width = 0;
        int height = 0;
    };

    std::uint64_t seed = 1;
    std::string scene;  // empty: the game's first scene
    // The session was started in Development (the overlay's buttons were there to press).
    bool development = false;
    // Path under the save folder (with '/') to the file's bytes.
    std::map<std::string, std::string> files;
    std::vector<PointerChange> pointer;
    std::vector<StepChange> steps;
    std::vector<ScreenChange> screens;
    int lastFrame = 0;
    // The session ended by telling the game it quits (so it saved what it keeps for then); a
    // balancing run stops without.
    bool quitAtEnd = true;
    // Why the recording ends before the session did (it reached its size limit); empty when it
    // ends with the session.
    std::string note;

    std::string Serialise() const;
    // Throws std::runtime_error naming the line when the text is no recording.
    static InputRecording Parse(const std::string& text);

    // Every regular file under `folder`, for `files`; none when it does not exist.
    static std::map<std::string, std::string> ReadFolder(const std::filesystem::path& folder);
    // Writes `files` under `folder`, creating what is missing.
    static void WriteFolder(const std::filesystem::path& folder,
                            const std::map<std::string, std::string>& files);
};

bool SamePointerState(const engine::PointerState& a, const engine::PointerState& b);

}  // namespace app
