/*
 * Keeps a recording as text, one JSON value per line: a header with the seed, the settings and the
 * saved files in base64, then the changes in frame order, then an end line. Serialise writes that
 * form and Parse reads it back, throwing with the line number when a line does not fit. ReadChange
 * relies on the frame order that Serialise establishes by sorting. ReadFolder and WriteFolder
 * carry the saved files between a folder on disk and the map the header holds.
 */
#include "app/replay/input_recording.h"

#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string_view>

#include <nlohmann/json.hpp>

#include "app/replay/base64.h"
#include "platform/file_io.h"
#include "platform/log.h"

// No file or string streams here: the web build records too, and streams would bring the whole
// locale machinery into its download.

namespace app {

namespace {

// A header without the format number reads as 0 and is refused just like one with another number.
constexpr int kFormat = 1;

// The values carry no names in the file, so their order here must match the indices in PointerOf;
// changing one means changing both, and the format with them.
nlohmann::json PointerArray(const engine::PointerState& s) {
    return nlohmann::json::array({s.downThisFrame, s.held, s.upThisFrame, s.hovering, s.position.x,
                                  s.position.y, s.pressPosition.x, s.pressPosition.y,
                                  s.releasePosition.x, s.releasePosition.y});
}

engine::PointerState PointerOf(const nlohmann::json& a) {
    // A value of the wrong type throws from get below, and Parse reports either error with its
    // line.
    if (!a.is_array() || a.size() != 10) {
        throw std::runtime_error("a pointer needs ten values");
    }
    engine::PointerState s;
    s.downThisFrame = a[0].get<bool>();
    s.held = a[1].get<bool>();
    s.upThisFrame = a[2].get<bool>();
    s.hovering = a[3].get<bool>();
    s.position = {a[4].get<float>(), a[5].get<float>()};
    s.pressPosition = {a[6].get<float>(), a[7].get<float>()};
    s.releasePosition = {a[8].get<float>(), a[9].get<float>()};
    return s;
}

// Changes of every kind, merged in frame order for the file.
struct Line {
    int frame;
    std::string text;
};

// Only the format and the seed are required. Other keys fall back to defaults when absent, so a
// header without "quitAtEnd" means true.
void ReadHeader(const nlohmann::json& header, InputRecording& recording) {
    if (!header.is_object() || header.value("morvane-recording", 0) != kFormat) {
        throw std::runtime_error("not a recording of this game's format");
    }
    recording.seed = header.at("seed").get<std::uint64_t>();
    recording.scene = header.value("scene", "");
    recording.development = header.value("development", false);
    recording.quitAtEnd = header.value("quitAtEnd", true);
    recording.note = header.value("note", "");
    // Both arms yield a copy, which the reference keeps alive to the end of the function. Null
    // stands for a header without files.
    const nlohmann::json& files = header.contains("files") ? header["files"] : nlohmann::json();
    if (!files.is_null() && !files.is_object()) {
        throw std::runtime_error("the files are no object");
    }
    for (auto it = files.begin(); !files.is_null() && it != files.end(); ++it) {
        const std::string& path = it.key();
        const nlohmann::json& text = it.value();
        std::optional<std::string> bytes = DecodeBase64(text.get<std::string>());
        // An empty file is stored as an empty string and decodes to an empty value, so it passes
        // this test and is kept.
        if (!bytes) {
            throw std::runtime_error("the file " + path + " is not base64");
        }
        recording.files[path] = *bytes;
    }
}

// The replay looks a frame's step up by its frame: they stay in order.
void AddStep(InputRecording& recording, int frame, float seconds) {
    // Equal frames are refused as well, since a frame has just one step.
    if (!recording.steps.empty() && frame <= recording.steps.back().frame) {
        throw std::runtime_error("steps out of order");
    }
    recording.steps.push_back({frame, seconds});
}

// Reads one line after the header. The kinds are tried in turn and the first key found decides, so
// a line carries a single change.
void ReadChange(const nlohmann::json& change, InputRecording& recording) {
    int frame = change.at("f").get<int>();
    // Equal frames are fine here: a step, a screen and a pointer change may share one.
    if (frame < recording.lastFrame) {
        throw std::runtime_error("frames out of order");
    }
    if (change.contains("pointer")) {
        recording.pointer.push_back({frame, PointerOf(change["pointer"])});
    } else if (change.contains("dt")) {
        AddStep(recording, frame, change["dt"].get<float>());
    } else if (change.contains("dts")) {
        const nlohmann::json& steps = change["dts"];
        if (!steps.is_array() || steps.empty()) {
            throw std::runtime_error("the steps are no list");
        }
        // The first step belongs to the line's own frame and each further one to the next: "f" 10
        // with three steps fills frames 10, 11 and 12.
        int stepFrame = frame;
        for (const nlohmann::json& step : steps) {
            AddStep(recording, stepFrame++, step.get<float>());
        }
    } else if (change.contains("screen")) {
        const auto& size = change["screen"];
        recording.screens.push_back({frame, size.at(0).get<int>(), size.at(1).get<int>()});
    } else if (!change.contains("end")) {
        throw std::runtime_error("a change of no known kind");
    }
    // For a run of steps this is its first frame, not its last. A pointer change at frame 11 may
    // follow a run covering 10 to 12, and must not be refused as out of order.
    recording.lastFrame = frame;
}

// A step held over several frames is one "dt" line; steps changing frame after frame go by
// the run, each run of them one "dts" line of at most kStepsPerLine.
constexpr std::size_t kStepsPerLine = 120;

// Nine significant digits bring a float back exactly, in half the text of a double's.
std::string StepText(float seconds) {
    // Sign, nine digits, point and exponent fit well within 32 characters.
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(seconds));
    return text;
}

// Cuts the steps into runs of neighbouring frames. Changes at frames 1, 2, 3 and 7 give a "dts"
// line at 1 with three steps and a "dt" line at 7; an unbroken run of 130 gives lines of 120 and
// 10.
std::vector<Line> StepLines(const std::vector<InputRecording::StepChange>& steps) {
    std::vector<Line> lines;
    for (std::size_t i = 0; i < steps.size();) {
        std::size_t end = i + 1;
        while (end < steps.size() && end - i < kStepsPerLine &&
               steps[end].frame == steps[end - 1].frame + 1) {
            ++end;
        }
        const std::string frame = "{\"f\":" + std::to_string(steps[i].frame);
        std::string text;
        if (end - i == 1) {
            text = frame + ",\"dt\":" + StepText(steps[i].seconds) + "}";
        } else {
            text = frame + ",\"dts\":[";
            for (std::size_t k = i; k < end; ++k) {
                text += (k == i ? "" : ",") + StepText(steps[k].seconds);
            }
            text += "]}";
        }
        lines.push_back({steps[i].frame, std::move(text)});
        // The end lies at least one past i, so the loop always moves on.
        i = end;
    }
    return lines;
}

}  // namespace

// Compares floats exactly, so the slightest move counts as a change and InputRecorder::Note
// records it.
bool SamePointerState(const engine::PointerState& a, const engine::PointerState& b) {
    return a.downThisFrame == b.downThisFrame && a.held == b.held &&
           a.upThisFrame == b.upThisFrame && a.hovering == b.hovering &&
           a.position.x == b.position.x && a.position.y == b.position.y &&
           a.pressPosition.x == b.pressPosition.x && a.pressPosition.y == b.pressPosition.y &&
           a.releasePosition.x == b.releasePosition.x && a.releasePosition.y == b.releasePosition.y;
}

std::string InputRecording::Serialise() const {
    // Starts as an object so that a recording without files writes {} rather than null.
    nlohmann::json encoded = nlohmann::json::object();
    for (const auto& [path, bytes] : files) {
        encoded[path] = EncodeBase64(bytes);
    }
    nlohmann::json header{
        {"morvane-recording", kFormat}, {"seed", seed},           {"scene", scene},
        {"development", development},   {"quitAtEnd", quitAtEnd}, {"files", encoded}};
    if (!note.empty()) {
        header["note"] = note;
    }
    // Without indentation dump stays on one line and escapes line breaks inside strings, which the
    // line-by-line reading in Parse needs.
    std::string text = header.dump() + "\n";
    std::vector<Line> lines = StepLines(steps);
    for (const ScreenChange& s : screens) {
        lines.push_back(
            {s.frame, nlohmann::json{{"f", s.frame}, {"screen", {s.width, s.height}}}.dump()});
    }
    for (const PointerChange& p : pointer) {
        lines.push_back(
            {p.frame, nlohmann::json{{"f", p.frame}, {"pointer", PointerArray(p.state)}}.dump()});
    }
    // The lines were gathered kind by kind, and ReadChange refuses a frame that goes back. Being
    // stable, the sort keeps step, screen, pointer order within a frame.
    std::stable_sort(lines.begin(), lines.end(),
                     [](const Line& a, const Line& b) { return a.frame < b.frame; });
    for (const Line& line : lines) {
        text += line.text + "\n";
    }
    // The last frame may lie well after the last change, so it is written on its own. The end mark
    // also lets Parse tell a whole recording from one cut short.
    return text + nlohmann::json{{"f", lastFrame}, {"end", true}}.dump() + "\n";
}

InputRecording InputRecording::Parse(const std::string& text) {
    InputRecording recording;
    std::string_view rest = text;
    int number = 0;
    bool ended = false;
    try {
        while (!rest.empty()) {
            std::size_t end = rest.find('\n');
            std::string_view line = rest.substr(0, end);
            // Without a closing line break the remainder is the last line, and nothing is left
            // after it.
            rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
            ++number;
            // Blank lines are skipped but still counted, so the numbers in errors match the text.
            if (line.empty()) {
                continue;
            }
            nlohmann::json json = nlohmann::json::parse(line);
            if (number == 1) {
                ReadHeader(json, recording);
            } else {
                ReadChange(json, recording);
                // Set anew by each change line, so the end mark must come last: a change after it
                // makes the recording count as unfinished.
                ended = json.contains("end");
            }
        }
    } catch (const std::exception& error) {
        throw std::runtime_error("recording line " + std::to_string(number) + ": " + error.what());
    }
    if (number == 0) {
        throw std::runtime_error("the recording is empty");
    }
    if (!ended) {
        throw std::runtime_error("the recording stops before its end (cut short?)");
    }
    return recording;
}

std::map<std::string, std::string> InputRecording::ReadFolder(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    std::error_code error;
    // A folder that does not exist yet gives an empty map; the error code overload keeps the test
    // itself from throwing.
    if (!std::filesystem::is_directory(folder, error)) {
        return files;
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) {
            continue;
        }
        // Forward slashes on every platform, so a recording made on one can be unpacked on
        // another.
        std::string relative = entry.path().lexically_relative(folder).generic_string();
        // Left out rather than recorded empty: the game cannot read it either, and an empty
        // file would replay as one it can.
        if (std::optional<std::string> bytes = engine::ReadWholeFile(entry.path())) {
            files[relative] = std::move(*bytes);
        } else {
            engine::log::Warning("RECORDING: [" + relative + "] cannot be read; left out");
        }
    }
    return files;
}

// Adds or replaces the files named and removes no others. The first failure throws, leaving the
// files already written in place.
void InputRecording::WriteFolder(const std::filesystem::path& folder,
                                 const std::map<std::string, std::string>& files) {
    for (const auto& [relative, bytes] : files) {
        std::filesystem::path path = (folder / relative).lexically_normal();
        // A recording is a file from elsewhere: nothing it carries lands outside the folder.
        std::filesystem::path inside = path.lexically_relative(folder.lexically_normal());
        // Normalising comes first, so "a/../b" counts as "b" and is accepted, while "../b" begins
        // with ".." and is refused. The empty test must precede the look at the first part. An
        // absolute name would replace the folder when joined to it.
        if (inside.empty() || *inside.begin() == ".." ||
            std::filesystem::path(relative).is_absolute()) {
            throw std::runtime_error("the recording's file " + relative +
                                     " lies outside the folder");
        }
        std::filesystem::create_directories(path.parent_path());
        if (std::string error = engine::TryWriteFileAtomically(path, bytes); !error.empty()) {
            throw std::runtime_error("could not write " + path.string() + ": " + error);
        }
    }
}

}  // namespace app
