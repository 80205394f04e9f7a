#pragma once
// The ranges saved counts and amounts must lie in. A well-formed record may still hold a
// value no play can make (a flipped bit, a hand-edited file): readers hold each value to its
// range and log what they changed, and `save check` calls such a file out of range.

#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/saves/records/save_data.h"

namespace Core {

struct SavedRange {
    std::int32_t min = 0;
    std::int32_t max = std::numeric_limits<std::int32_t>::max();
};

// Money: 0 .. INT_MAX.
inline constexpr SavedRange kMoneyRange{};

// `value` held to `range`; a value outside is logged as "SAVES: [what] ... read as ...".
std::int32_t ClampSaved(std::int32_t value, SavedRange range, std::string_view what);

// The ranges that depend on the game's data: each upgrade's highest count, by extra id.
struct SaveLimits {
    std::map<std::string, std::int32_t, std::less<>> upgradeCountMax;
};

// The fields of `record` (filed under `extraId`) outside their range, each as
// "upgradeCount 7 is outside 0..3"; empty when every value fits.
std::vector<std::string> OutOfRange(const VN_SavingSystem_SaveData& record,
                                    std::string_view extraId, const SaveLimits& limits);

}  // namespace Core
