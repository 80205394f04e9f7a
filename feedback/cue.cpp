/*
 * Turns cues into names and back through one table, whose order must follow the enum's values.
 */
#include "feedback/cue.h"

#include <array>

namespace Core {

namespace {
constexpr std::array<std::string_view, 3> kNames{"Cut", "Purchase", "Merge"};
}

std::string CueName(Cue cue) {
    auto index = static_cast<std::size_t>(cue);
    // The cast is unsigned, so one test covers negative values too; a value of 3 gives "Cue3",
    // which CueFromName does not read back.
    return index < kNames.size() ? std::string(kNames[index]) : "Cue" + std::to_string(index);
}

std::optional<Cue> CueFromName(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) {
            return static_cast<Cue>(i);
        }
    }
    return std::nullopt;
}

}  // namespace Core
