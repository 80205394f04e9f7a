/*
 * Fills WidgetLooks from the asset's three objects, bars, options and developmentOverlay, passing
 * numbers that must be above zero through Positive.
 */
#include "content/widgets/widget_looks.h"

#include <vector>

namespace content::widgets {

namespace {

engine::Vec2 ReadVec2(const engine::AssetReader& reader, std::string_view key) {
    std::vector<engine::AssetReader> items = reader.Array(key);
    // Checked before the indexing below, which needs both items; three numbers are refused as well
    // as one.
    if (items.size() != 2) {
        reader.Fail(key, "must hold two numbers");
    }
    return {items[0].AsFloat(), items[1].AsFloat()};
}

float Positive(const engine::AssetReader& reader, std::string_view key) {
    float value = reader.Float(key);
    // Written as a negation so that NaN, for which `> 0` is false, fails along with 0 and
    // negatives.
    if (!(value > 0)) {
        reader.Fail(key, "must be more than 0");
    }
    return value;
}

}  // namespace

void ReadAsset(const engine::AssetReader& reader, WidgetLooks& out) {
    engine::AssetReader bars = reader.Object("bars");
    out.percentWidth = Positive(bars, "percentWidth");
    // Read without Positive: an inset of 0 is accepted and lets the fill cover the whole track.
    out.barInset = bars.Float("inset");
    out.fillSmoother = bars.Read<Core::VN_SpeedCalculator>("fillSmoother");
    out.endStarScale = Positive(bars, "endStarScale");
    out.halfDotInset = bars.Float("halfDotInset");
    engine::AssetReader options = reader.Object("options");
    out.optionsCard = ReadVec2(options, "card");
    out.switchSize = Positive(options, "switchSize");
    out.linkHeight = Positive(options, "linkHeight");
    engine::AssetReader development = reader.Object("developmentOverlay");
    out.developmentCoins = development.Int("coinsToAdd");
    out.developmentRefreshSeconds = Positive(development, "refreshSeconds");
}

}  // namespace content::widgets
