/*
 * Loads the tuning of the unlock and end-of-day screens and derives the days bar's place from it.
 * ReadAsset reads the top-level values and passes nested objects to a reader per screen; small
 * helpers hold the range rules, so a bad number is reported under its key at load. DaysBarPlace
 * and DaysBarReach work from the same loaded numbers and must agree on what the offset from the
 * top means.
 */
#include "content/unlocks/end_of_level_extras.h"

#include "content/ui_kit/place_reader.h"

namespace content::unlocks {

namespace {

// The negated comparison also refuses NaN, which a plain "value <= 0" would let through.
float Positive(const engine::AssetReader& reader, const char* key) {
    float value = reader.Float(key);
    if (!(value > 0)) {
        reader.Fail(key, "must be above 0");
    }
    return value;
}

int NotNegative(const engine::AssetReader& reader, const char* key) {
    int value = reader.Int(key);
    if (value < 0) {
        reader.Fail(key, "must not be below 0");
    }
    return value;
}

// A place whose width and height are above 0.
kit::Place SizedPlace(const engine::AssetReader& reader, const char* key) {
    kit::Place place = kit::ReadPlace(reader, key);
    if (!(place.size.x > 0) || !(place.size.y > 0)) {
        reader.Fail(key, "must have a width and a height above 0");
    }
    return place;
}

UnlockScreenLayout ReadUnlockScreen(const engine::AssetReader& reader) {
    UnlockScreenLayout out;
    out.card = SizedPlace(reader, "card");
    // The fit moves the card about the middle of the screen.
    if (out.card.anchor != engine::Vec2{0.5f, 0.5f}) {
        reader.Fail("card", "the card stands at the screen's middle: its anchor is 0.5, 0.5");
    }
    out.titleBand = SizedPlace(reader, "titleBand");
    out.titleInset = reader.Float("titleInset");
    out.reveal = SizedPlace(reader, "reveal");
    out.text = SizedPlace(reader, "text");
    out.continueButton = SizedPlace(reader, "continue");
    out.clearBelowDaysBar = reader.Float("clearBelowDaysBar");
    out.clearBottom = reader.Float("clearBottom");
    return out;
}

DayScreenLayout ReadDayScreen(const engine::AssetReader& reader) {
    DayScreenLayout out;
    out.money = SizedPlace(reader, "money");
    out.moneyIcon = SizedPlace(reader, "moneyIcon");
    out.counter = SizedPlace(reader, "counter");
    out.card = SizedPlace(reader, "card");
    out.titleBand = SizedPlace(reader, "titleBand");
    out.titleInset = reader.Float("titleInset");
    if (out.titleInset < 0) {
        reader.Fail("titleInset", "must not be below 0");
    }
    out.bonus = SizedPlace(reader, "bonus");
    out.bonusIcon = SizedPlace(reader, "bonusIcon");
    out.amount = SizedPlace(reader, "amount");
    out.claim = SizedPlace(reader, "claim");
    out.noThanks = SizedPlace(reader, "noThanks");
    out.flyingCoin = Positive(reader, "flyingCoin");
    return out;
}

}  // namespace

// Anchored to the middle of the top edge, where a negative offset goes down: -480 puts the bar's
// centre 480 below the top.
kit::Place DaysBarPlace(const EndOfLevelExtras& extras) {
    return kit::Place::At({0.5f, 1}, {0, extras.daysBarFromTop},
                          {extras.daysBarWidth, extras.daysBarHeight});
}

// The offset is negative downwards, so it is negated to give a distance, and half the height leads
// from the centre to the lower edge. With -480 and 190 this is 480 + 95 = 575. Change it together
// with DaysBarPlace.
float DaysBarReach(const EndOfLevelExtras& extras) {
    return -extras.daysBarFromTop + extras.daysBarHeight / 2;
}

void ReadAsset(const engine::AssetReader& reader, EndOfLevelExtras& out) {
    out.unlockDelay = reader.Float("unlockDelay");
    // A delay of 0 is allowed and means no wait.
    if (out.unlockDelay < 0) {
        reader.Fail("unlockDelay", "must not be below 0");
    }
    out.barFill = reader.Read<Core::VN_SpeedCalculator>("barFill");
    out.dayBonus = NotNegative(reader, "dayBonus");
    // Zero is allowed here, unlike for sizes: BuildEndDayScreen then simply makes no coins.
    out.flyingCoins = NotNegative(reader, "flyingCoins");
    out.unlockScreen = ReadUnlockScreen(reader.Object("unlockScreen"));
    out.dayScreen = ReadDayScreen(reader.Object("dayScreen"));
    engine::AssetReader bar = reader.Object("unlockBar");
    out.barWidth = Positive(bar, "width");
    out.barHeight = Positive(bar, "height");
    out.barPicture = Positive(bar, "picture");
    // Read from the top level of the sheet, not from the "daysBar" object below.
    out.dayDot = Positive(reader, "dayDot");
    engine::AssetReader daysBar = reader.Object("daysBar");
    out.daysBarWidth = Positive(daysBar, "width");
    out.daysBarHeight = Positive(daysBar, "height");
    // An offset and not a size, so it is read without the Positive check; values below 0 are the
    // usual case.
    out.daysBarFromTop = daysBar.Float("fromTop");
}

}  // namespace content::unlocks
