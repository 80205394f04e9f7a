#pragma once
// The flying coins: a collect at a cut flies a pooled coin icon to the HUD counter, and the
// money waiting there is handed over at most once per interval; heavy cutting thins and then
// stops the flights, never the money.

#include <cstdint>
#include <vector>

#include "economy/coin_system_settings.h"
#include "foundation/events/event_listener.h"
#include "platform/math.h"
#include "platform/object.h"
#include "platform/prefab.h"
#include "platform/ui/rect_transform.h"

namespace Core {

class VN_Coinsystem_CoinCollectUi : public VN_EventSystem_EventListener {
  public:
    // The icon that flies; its root should be a rect transform (engine::MakePrefabWith).
    engine::PrefabPtr coinIconTemplate;
    // The HUD counter: where the icons fly to, and their parent.
    engine::Ref<engine::RectTransform> coinCounter;
    int poolSize = 150;
    int efficientTweenCount = 4;
    int tweenLimit = 150;
    int efficientLimit = 40;
    int poolGrowth = 20;
    float flightSeconds = 0.3f;
    float handOverSeconds = 0.3f;
    float iconSizeFactor = 0.5f;
    float staggerSeconds = 0.04f;
    float maxStaggerSeconds = 0.25f;
    float arc = 0.3f;
    float grownScale = 1.45f;
    float growSeconds = 1.5f;

    // Flights in the air.
    int activeTweensCount = 0;
    // Seconds the waiting money must wait since the last hand-over, and seconds since it.
    float timer = 0.3f;
    float counter = 0;

    void ApplySettings(const CoinCollectSettings& settings);

    // A collect at `worldPos`: an icon flies unless the flights are thinned or stopped; the
    // coins reach the waiting money when it lands, or at once when no icon flies.
    void OnCollectCoin(engine::Vec3 worldPos, int coinsToAdd);
    // The coins that leave in the next growSeconds fly larger (an Income purchase's answer).
    void GrowNextCoins() { _growLeft = growSeconds; }

    void SubscribeEvents() override;
    void UnsubscribeEvents() override;
    // Builds the pool.
    void Start() override;
    // Hands the waiting money over when it is due.
    void Update() override;
    // Going away (its scene unloads, or the HUD is switched off): the icons in the air land at
    // once and the waiting money goes straight to the bank, so no coin is lost with the UI.
    void OnDisable() override;

    int pooledIcons() const { return static_cast<int>(_coinStack.size()); }
    std::int32_t cumulativeMoney() const { return _cumulativeMoney; }
    bool setMoneyByTime() const { return _setMoneyByTime; }

  private:
    // The money waits for the next hand-over.
    void Accumulate(std::int32_t coins);
    // Whether this collect may fly, counting it among the thinned ones.
    bool MayFly();
    // False when no icon can fly: no camera or no counter.
    bool Fly(engine::Vec3 worldPos, std::int32_t coins);
    void Land(engine::GameObject& icon, std::int32_t coins, std::uint32_t flight);
    // How long this collect waits before it leaves: the first of a frame at once, the ones
    // after it one after another.
    float NextStagger();
    // A number in [0, 1) of its own for each flight, the same in every run: the flights draw
    // nothing from the game's random generator, whose sequence the play depends on.
    float FlightNoise(std::uint32_t salt) const;
    void GrowPool(int count);
    engine::GameObject* TakeIcon();
    void ReturnIcon(engine::GameObject& icon);

    // Last in, first out.
    std::vector<engine::Ref<engine::GameObject>> _coinStack;
    // The icons in the air, with the coins each carries, in the order they left. A flight is
    // named by its number, so its landing finds it at once: _flying[number - _firstFlying].
    // Landed ones are only marked; the front is dropped as it lands (flights land nearly in the
    // order they left).
    struct Flight {
        engine::Ref<engine::GameObject> icon;
        std::int32_t coins = 0;
        bool landed = false;
    };
    void ForgetLandedFlights();
    std::vector<Flight> _flying;
    std::size_t _flyingHead = 0;     // the first flight not dropped yet
    std::uint32_t _firstFlying = 0;  // the number of _flying[0]
    int _efficientTweenCounter = 0;
    std::uint32_t _flightNumber = 0;
    float _growLeft = 0;
    int _collectFrame = -1, _collectsThisFrame = 0;
    bool _setMoneyByTime = false;
    std::int32_t _cumulativeMoney = 0;
};

}  // namespace Core
