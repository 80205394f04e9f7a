#pragma once
// The tuning of the unlock and end-of-day screens, from the data asset "EndOfLevelExtras":
// the wait before the unlock bar moves and how it moves, the day's bonus, the coins that fly,
// where the unlock screen puts its pieces, and the sizes of the cards, the bar and the days bar.

#include "content/ui_kit/ui_kit.h"
#include "economy/speed_calculator.h"
#include "platform/resources.h"

namespace content::unlocks {

// The screen that reveals an unlocked soap: a card at the middle of the screen (its place the
// one a tall phone shows), and inside it the title band, the soap's picture, its words and the
// button, each placed in the card. The card keeps `clearBelowDaysBar` under the days bar and
// `clearBottom` over the screen's bottom, moving down and, only where it must, shrinking.
struct UnlockScreenLayout {
    kit::Place card = kit::Place::At({0.5f, 0.5f}, {0, 160}, {900, 1040});
    kit::Place titleBand = kit::Place::At({0.5f, 1}, {0, -110}, {820, 150});
    float titleInset = 6;
    kit::Place reveal = kit::Place::At({0.5f, 0.5f}, {0, 90}, {420, 420});
    kit::Place text = kit::Place::At({0.5f, 0}, {0, 330}, {820, 140});
    kit::Place continueButton = kit::Place::At({0.5f, 0}, {0, 130}, {460, 140});
    float clearBelowDaysBar = 40, clearBottom = 160;
};

struct EndOfLevelExtras {
    float unlockDelay = 0.5f;
    Core::VN_SpeedCalculator barFill;
    int dayBonus = 250;
    int flyingCoins = 8;
    UnlockScreenLayout unlockScreen;
    float dayCardWidth = 900, dayCardHeight = 900;
    // How far above the screen's middle the day's card stands: its buttons keep clear of the
    // development tray at the bottom.
    float dayCardRaise = 130;
    float barWidth = 560, barHeight = 52, barPicture = 120;
    float dayDot = 44;
    // The days bar on the start screen, its centre this far from the top.
    float daysBarWidth = 700, daysBarHeight = 190, daysBarFromTop = -480;
};

// Where the days bar stands in the safe area of its screen.
kit::Place DaysBarPlace(const EndOfLevelExtras& extras);
// How far the days bar reaches down from the top of that area.
float DaysBarReach(const EndOfLevelExtras& extras);

// Sizes must be positive; the bonus and the coins not negative.
void ReadAsset(const engine::AssetReader& reader, EndOfLevelExtras& out);

inline constexpr const char* kEndOfLevelExtrasAsset = "EndOfLevelExtras";

}  // namespace content::unlocks
