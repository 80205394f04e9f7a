#pragma once
// The tuning of the unlock and end-of-day screens, from the data asset "EndOfLevelExtras":
// the wait before the unlock bar moves and how it moves, the day's bonus, the coins that fly,
// and the sizes of the cards, the bar and the day's dots.

#include "economy/speed_calculator.h"
#include "platform/resources.h"

namespace content::unlocks {

struct EndOfLevelExtras {
    float unlockDelay = 0.5f;
    Core::VN_SpeedCalculator barFill;
    int dayBonus = 250;
    int flyingCoins = 8;
    float unlockCardWidth = 900, unlockCardHeight = 1040, unlockPicture = 420;
    float dayCardWidth = 900, dayCardHeight = 900;
    // How far above the screen's middle the cards stand: their buttons keep clear of the
    // development tray at the bottom.
    float unlockCardRaise = 160, dayCardRaise = 130;
    float barWidth = 560, barHeight = 52, barPicture = 120;
    float dayDot = 44;
    // The days bar on the start screen, its centre this far from the top.
    float daysBarWidth = 700, daysBarHeight = 190, daysBarFromTop = -360;
};

// Sizes must be positive; the bonus and the coins not negative.
void ReadAsset(const engine::AssetReader& reader, EndOfLevelExtras& out);

inline constexpr const char* kEndOfLevelExtrasAsset = "EndOfLevelExtras";

}  // namespace content::unlocks
