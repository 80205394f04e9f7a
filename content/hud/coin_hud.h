#pragma once
// The HUD's money (coin counter, flying coins, not-enough notice) under a screen canvas, tuned
// from the data asset "CoinSystem"; scenes and tests build it alike.

#include "economy/coin_collect_ui.h"
#include "economy/coin_ui.h"
#include "economy/not_enough_text_controller.h"
#include "platform/engine.h"
#include "platform/prefab.h"
#include "platform/ui/rect_transform.h"

namespace content {

struct CoinHud {
    Core::VN_Coinsystem_CoinUI* counter = nullptr;
    Core::VN_Coinsystem_CoinCollectUi* collect = nullptr;
    NotEnoughTextController* notEnough = nullptr;
    engine::RectTransform* counterRect = nullptr;
};

// The coin icon that flies: the kit's coin, an image that lets the pointer through, so coins
// in flight never swallow a tap meant for the game. One shared prefab.
engine::PrefabPtr CoinIconPrefab();

// Builds the HUD's money under `canvas` (a rect transform with a canvas) and makes sure the
// coin manager exists, as the loader scene's would.
CoinHud BuildCoinHud(engine::Engine& engine, engine::RectTransform& canvas);

}  // namespace content
