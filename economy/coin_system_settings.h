#pragma once
// The tuned numbers of the money's screen side, from the data asset "CoinSystem": the flying
// coins, the HUD counter and the not-enough notice. Each section has its own reader.

#include "economy/speed_calculator.h"
#include "platform/resources.h"

namespace Core {

struct CoinCollectSettings {
    // Icons made on the first frame, and how many more an empty pool makes.
    int poolSize = 150;
    int poolGrowth = 20;
    // Above efficientLimit flights in the air one collect in efficientTweenCount flies; above
    // tweenLimit none does. The money is counted either way.
    int efficientTweenCount = 4;
    int tweenLimit = 150;
    int efficientLimit = 40;
    // Seconds of one flight, and at least between two hand-overs of money to the counter.
    float flightSeconds = 0.3f;
    float handOverSeconds = 0.3f;
    // Coins collected in one frame (a slice's pieces) leave one after another, about
    // staggerSeconds apart and within maxStaggerSeconds, each on its own bow of up to `arc`
    // of the way's length to either side: a loose stream instead of a row flying in step.
    float staggerSeconds = 0.04f;
    float maxStaggerSeconds = 0.25f;
    float arc = 0.3f;
    // After an Income purchase the coins that leave within growSeconds fly larger, up to
    // grownScale of their size, shrinking back to it over that time: the purchase shows.
    float grownScale = 1.45f;
    float growSeconds = 1.5f;
    // An icon's size as a share of the counter's.
    float iconSizeFactor = 0.5f;
};

struct CoinCounterSettings {
    VN_SpeedCalculator speedCalculator;
    bool abbreviate = false;
};

struct NotEnoughTextSettings {
    // Real seconds the notice stays after the latest request.
    float showDuration = 1;
};

struct CoinSystemSettings {
    CoinCollectSettings collect;
    CoinCounterSettings counter;
    NotEnoughTextSettings notEnoughText;
};

void ReadAsset(const engine::AssetReader& reader, CoinCollectSettings& out);
void ReadAsset(const engine::AssetReader& reader, CoinCounterSettings& out);
void ReadAsset(const engine::AssetReader& reader, NotEnoughTextSettings& out);
// Sections "collect", "counter" and "notEnoughText".
void ReadAsset(const engine::AssetReader& reader, CoinSystemSettings& out);

}  // namespace Core
