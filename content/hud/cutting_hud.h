#pragma once
// The cutting scene's HUD on a portrait phone: the money at the top (counter, flying coins,
// not-enough notice) and the four upgrade buttons in a row at the bottom, within thumb's
// reach, laid out from the data asset "CuttingHud".

#include <array>

#include "content/hud/coin_hud.h"
#include "economy/upgrade_button.h"
#include "economy/upgrade_buttons_controller.h"
#include "foundation/saves/save_trouble_notice.h"
#include "platform/engine.h"
#include "platform/ui/rect_transform.h"

namespace content {

struct CuttingHud {
    CoinHud coins;
    // Says when progress cannot be saved; hidden otherwise.
    Core::SaveTroubleNotice* saveNotice = nullptr;
    engine::RectTransform* canvas = nullptr;
    // The bottom panel that holds the buttons and their controller.
    engine::RectTransform* panel = nullptr;
    Morvane::UpgradeButtonsController* controller = nullptr;
    // By upgrade type: speed, income, quantity (the add button), merge.
    std::array<Morvane::UpgradeButton*, 4> buttons{};

    Morvane::UpgradeButton* Button(Morvane::UpgradeType type) const {
        return buttons[static_cast<int>(type)];
    }
};

// Builds the HUD under `canvas` (a rect transform with a root canvas). The add and merge
// buttons stay off until the add-and-merge manager's word arrives: hand its two slots to
// `controller->ListenTo`.
CuttingHud BuildCuttingHud(engine::Engine& engine, engine::RectTransform& canvas);
// As above on a new screen canvas named "HUD".
CuttingHud BuildCuttingHud(engine::Engine& engine);

}  // namespace content
