#pragma once
// The tuned sizes and numbers of the game's widgets, from the asset "Widgets"; colours, corner
// radii and fonts come from the kit's style sheet.

#include "economy/speed_calculator.h"
#include "platform/engine.h"
#include "platform/math.h"
#include "platform/resources.h"

namespace content::widgets {

struct WidgetLooks {
    static constexpr const char* kResourceName = "Widgets";

    // Width of the percentage beside a bar; inset of a bar's fill inside its track.
    float percentWidth = 0;
    float barInset = 0;
    // How a fill glides to its target.
    Core::VN_SpeedCalculator fillSmoother;
    // The timed bar's end star, as a share of the bar's height.
    float endStarScale = 0;
    // The half dot inside a dot, as a share of the dot.
    float halfDotInset = 0;
    engine::Vec2 optionsCard;
    float switchSize = 0;
    float linkHeight = 0;
    int developmentCoins = 0;
    float developmentRefreshSeconds = 0;

    static const WidgetLooks& Load(engine::Engine& engine) {
        return engine.resources().Load<WidgetLooks>(kResourceName);
    }
};

void ReadAsset(const engine::AssetReader& reader, WidgetLooks& out);

}  // namespace content::widgets
