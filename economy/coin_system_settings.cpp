/*
 * Fills the money settings from a data asset. The CoinSystemSettings reader asks for three named
 * sections, and the overload for each section's type copies its keys into the struct. Counts that
 * must be at least 1 pass through Positive, which reports a bad value under its key.
 */
#include "economy/coin_system_settings.h"

namespace Core {

namespace {

int Positive(const engine::AssetReader& reader, std::string_view key) {
    int value = reader.Int(key);
    if (value < 1) {
        reader.Fail(key, "must be 1 or more");
    }
    return value;
}

}  // namespace

void ReadAsset(const engine::AssetReader& reader, CoinCollectSettings& out) {
    out.poolSize = reader.Int("poolSize");
    // An empty pool makes this many icons, so 0 would never refill it. The next count thins the
    // flights to one collect in that many, so it starts at 1 as well, which lets each collect fly.
    out.poolGrowth = Positive(reader, "poolGrowth");
    out.efficientTweenCount = Positive(reader, "efficientTweenCount");
    out.tweenLimit = reader.Int("tweenLimit");
    out.efficientLimit = reader.Int("efficientLimit");
    out.flightSeconds = reader.Float("flightSeconds");
    out.handOverSeconds = reader.Float("handOverSeconds");
    out.staggerSeconds = reader.Float("staggerSeconds");
    out.maxStaggerSeconds = reader.Float("maxStaggerSeconds");
    out.arc = reader.Float("arc");
    out.grownScale = reader.Float("grownScale");
    out.growSeconds = reader.Float("growSeconds");
    out.iconSizeFactor = reader.Float("iconSizeFactor");
}

void ReadAsset(const engine::AssetReader& reader, CoinCounterSettings& out) {
    out.speedCalculator = reader.Read<VN_SpeedCalculator>("speedCalculator");
    out.abbreviate = reader.Bool("abbreviate");
}

void ReadAsset(const engine::AssetReader& reader, NotEnoughTextSettings& out) {
    out.showDuration = reader.Float("showDuration");
}

void ReadAsset(const engine::AssetReader& reader, CoinSystemSettings& out) {
    out.collect = reader.Read<CoinCollectSettings>("collect");
    out.counter = reader.Read<CoinCounterSettings>("counter");
    out.notEnoughText = reader.Read<NotEnoughTextSettings>("notEnoughText");
}

}  // namespace Core
