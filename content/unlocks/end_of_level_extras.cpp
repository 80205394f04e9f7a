#include "content/unlocks/end_of_level_extras.h"

namespace content::unlocks {

namespace {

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

}  // namespace

void ReadAsset(const engine::AssetReader& reader, EndOfLevelExtras& out) {
    out.unlockDelay = reader.Float("unlockDelay");
    if (out.unlockDelay < 0) {
        reader.Fail("unlockDelay", "must not be below 0");
    }
    out.barFill = reader.Read<Core::VN_SpeedCalculator>("barFill");
    out.dayBonus = NotNegative(reader, "dayBonus");
    out.flyingCoins = NotNegative(reader, "flyingCoins");
    engine::AssetReader card = reader.Object("unlockCard");
    out.unlockCardWidth = Positive(card, "width");
    out.unlockCardHeight = Positive(card, "height");
    out.unlockPicture = Positive(card, "picture");
    out.unlockCardRaise = card.Float("raise");
    engine::AssetReader day = reader.Object("dayCard");
    out.dayCardWidth = Positive(day, "width");
    out.dayCardHeight = Positive(day, "height");
    out.dayCardRaise = day.Float("raise");
    engine::AssetReader bar = reader.Object("unlockBar");
    out.barWidth = Positive(bar, "width");
    out.barHeight = Positive(bar, "height");
    out.barPicture = Positive(bar, "picture");
    out.dayDot = Positive(reader, "dayDot");
    engine::AssetReader daysBar = reader.Object("daysBar");
    out.daysBarWidth = Positive(daysBar, "width");
    out.daysBarHeight = Positive(daysBar, "height");
    out.daysBarFromTop = daysBar.Float("fromTop");
}

}  // namespace content::unlocks
