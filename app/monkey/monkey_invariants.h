#pragma once
// What must hold after every frame of the whole game, whatever the player does: the money in
// range and the same on disk once its save has landed, upgrade counts within their maxima, the
// bars on the table as the saved Quantity and Merge counts make them, progressions that never
// go down, one set of scenes loaded, and no error in the log.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "platform/log.h"

namespace engine {
class Engine;
}

namespace app {

struct InvariantBreak {
    std::string invariant;  // "money in range", "one set of scenes" ...
    std::string detail;
};

class MonkeyInvariants {
  public:
    // The names of the invariants, in the order they are checked.
    static constexpr std::array<const char*, 7> kNames{
        "money in range",        "money on disk",          "upgrades within maxima",
        "bars match the counts", "progressions only rise", "one set of scenes",
        "no error logged"};

    // Checks `game` after a frame; `log` holds what the frame logged (its errors are breaks).
    std::optional<InvariantBreak> Check(engine::Engine& game, const engine::log::Capture& log);
    // How many single checks have passed so far.
    std::int64_t checksPassed() const { return _passed; }

  private:
    std::optional<InvariantBreak> Money() const;
    std::optional<InvariantBreak> MoneyOnDisk() const;
    std::optional<InvariantBreak> Upgrades() const;
    std::optional<InvariantBreak> Bars() const;
    std::optional<InvariantBreak> Progressions();
    std::optional<InvariantBreak> Scenes(engine::Engine& game) const;

    int _mainProgression = 0;
    std::map<std::string, int> _coreProgressions;
    std::int64_t _passed = 0;
};

}  // namespace app
