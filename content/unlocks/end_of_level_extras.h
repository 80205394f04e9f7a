#pragma once
// The tuning of the unlock and end-of-day screens, from the data asset "EndOfLevelExtras":
// the wait before the unlock bar moves and how it moves, the day's bonus, the coins that fly,
// where the unlock and end-of-day screens put their pieces, and the sizes of the bar and the
// days bar.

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

// The screen that ends a day: the money pill at the top of the safe area (its coin icon the
// flying coins' destination), and the card with the title band, the bonus badge and the two
// buttons, each placed in its parent. The card stands above the screen's middle so that its
// buttons keep clear of the development tray at the bottom.
struct DayScreenLayout {
    kit::Place money = kit::Place::At({0.5f, 1}, {0, -130}, {420, 110});
    kit::Place moneyIcon = kit::Place::At({0, 0.5f}, {70, 0}, {90, 90});
    kit::Place counter = kit::Place::At({0.5f, 0.5f}, {40, 0}, {280, 100});
    kit::Place card = kit::Place::At({0.5f, 0.5f}, {0, 130}, {900, 900});
    kit::Place titleBand = kit::Place::At({0.5f, 1}, {0, -175}, {820, 280});
    float titleInset = 10;
    kit::Place bonus = kit::Place::At({0.5f, 0.5f}, {0, 20}, {380, 130});
    kit::Place bonusIcon = kit::Place::At({0, 0.5f}, {75, 0}, {96, 96});
    kit::Place amount = kit::Place::At({0.5f, 0.5f}, {45, 0}, {240, 110});
    kit::Place claim = kit::Place::At({0.5f, 0}, {0, 250}, {520, 140});
    kit::Place noThanks = kit::Place::At({0.5f, 0}, {0, 100}, {400, 100});
    // The side of each coin that flies from the badge to the money pill.
    float flyingCoin = 80;
};

struct EndOfLevelExtras {
    float unlockDelay = 0.5f;
    Core::VN_SpeedCalculator barFill;
    int dayBonus = 250;
    int flyingCoins = 8;
    UnlockScreenLayout unlockScreen;
    DayScreenLayout dayScreen;
    float barWidth = 560, barHeight = 52, barPicture = 120;
    float dayDot = 44;
    // The days bar on the start screen, its centre this far from the top.
    float daysBarWidth = 700, daysBarHeight = 190, daysBarFromTop = -480;
};

// Where the days bar stands in the safe area of its screen.
kit::Place DaysBarPlace(const EndOfLevelExtras& extras);
// How far the days bar reaches down from the top of that area.
float DaysBarReach(const EndOfLevelExtras& extras);

// Sizes must be positive; the bonus and the coins not negative. A bad value fails naming the
// file and the key.
void ReadAsset(const engine::AssetReader& reader, EndOfLevelExtras& out);

inline constexpr const char* kEndOfLevelExtrasAsset = "EndOfLevelExtras";

}  // namespace content::unlocks
