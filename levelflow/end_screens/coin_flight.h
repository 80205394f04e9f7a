#pragma once
// The coin flight of the end screens: the counter counts up over a second while each coin of
// the screen's coin group flies to the counter's icon one after the other, a rigid tap as each
// lands and two punches of the icon at the middle coin; 0.2 s of real time after the last,
// `action` runs. The tweens belong to `owner` and die with it. Money is not touched: the
// screens bank or pay themselves, right after building the flight.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/object.h"

namespace engine {
class GameObject;
class TextGraphic;
}  // namespace engine

namespace BaseProject::UI::EndScreensManagement {

struct CoinFlight {
    // Each child is one coin; absent: no coins fly.
    engine::GameObject* coins = nullptr;
    engine::GameObject* destination = nullptr;
    engine::TextGraphic* counter = nullptr;
    std::int32_t from = 0;
    std::int32_t amount = 0;
    // The day screen's coins start from the coin group's parent (its coins may have flown
    // before); the win screen's from where they stand.
    bool startAtCoinsParent = false;
    // How the counter writes a number; empty: the bare number.
    std::function<std::string(int)> format;
};

// Sounds Coins and builds the flight.
void FlyCoins(const engine::Object& owner, const CoinFlight& flight, std::function<void()> action);

// The counter the coins fly to, hidden while the screen opens, shown again on the next frame; the
// call belongs to `owner` and dies with it.
void ShowDestinationNextFrame(const engine::Object& owner,
                              engine::Ref<engine::GameObject> destination);

}  // namespace BaseProject::UI::EndScreensManagement
