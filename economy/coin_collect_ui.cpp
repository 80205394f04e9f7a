/*
 * Flies coin icons from where money was collected to the counter and hands the money over in
 * lumps. OnCollectCoin either starts a flight or, when MayFly or Fly refuses, adds the coins to
 * the waiting sum directly; a flight adds its own on landing. Update sends that sum on at
 * intervals. Flights are listed in _flying under running numbers, with _firstFlying the number of
 * the first entry, so that OnDisable can pay out what is still in the air. Icons come from a pool
 * and go back to it.
 */
#include "economy/coin_collect_ui.h"

#include <algorithm>
#include <cmath>

#include "economy/money_math.h"
#include "foundation/events/coin_events.h"
#include "input/input_manager.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tween_manager.h"

namespace Core {

using namespace Core::Events;

namespace {
constexpr float kPi = 3.14159265f;
}

void VN_Coinsystem_CoinCollectUi::ApplySettings(const CoinCollectSettings& settings) {
    poolSize = settings.poolSize;
    poolGrowth = settings.poolGrowth;
    efficientTweenCount = settings.efficientTweenCount;
    tweenLimit = settings.tweenLimit;
    efficientLimit = settings.efficientLimit;
    flightSeconds = settings.flightSeconds;
    handOverSeconds = settings.handOverSeconds;
    timer = settings.handOverSeconds;
    iconSizeFactor = settings.iconSizeFactor;
    staggerSeconds = settings.staggerSeconds;
    maxStaggerSeconds = settings.maxStaggerSeconds;
    arc = settings.arc;
    grownScale = settings.grownScale;
    growSeconds = settings.growSeconds;
}

void VN_Coinsystem_CoinCollectUi::SubscribeEvents() {
    VN_Events_Coin_CoinCollectEvent::Subscribe(this, &VN_Coinsystem_CoinCollectUi::OnCollectCoin);
}

void VN_Coinsystem_CoinCollectUi::UnsubscribeEvents() {
    VN_Events_Coin_CoinCollectEvent::Unsubscribe(this, &VN_Coinsystem_CoinCollectUi::OnCollectCoin);
}

void VN_Coinsystem_CoinCollectUi::Start() {
    GrowPool(poolSize);
}

void VN_Coinsystem_CoinCollectUi::Update() {
    counter += engine::Time::deltaTime();
    _growLeft = std::max(0.0f, _growLeft - engine::Time::deltaTime());
    // The clock runs on while no money waits and restarts only at a hand-over. Money after a long
    // pause therefore goes out at the next Update, while a steady stream goes out about once per
    // timer.
    if (!_setMoneyByTime || !(counter > timer)) {
        return;
    }
    counter = 0;
    _setMoneyByTime = false;
    // Cleared before the send, so money that arrives while the counter handles it waits for
    // the next hand-over instead of being lost.
    std::int32_t money = _cumulativeMoney;
    _cumulativeMoney = 0;
    VN_Events_Coin_UpdateCoinEvent::Send(money);
}

void VN_Coinsystem_CoinCollectUi::Accumulate(std::int32_t coins) {
    timer = handOverSeconds;
    _cumulativeMoney = Money::Add(_cumulativeMoney, coins);
    _setMoneyByTime = true;
}

// Settles everything at once, since no Update will hand it over: the waiting sum plus the coins of
// each flight that hasn't landed. With 5 waiting and flights of 2 and 3 in the air, one event
// carries 10.
void VN_Coinsystem_CoinCollectUi::OnDisable() {
    VN_EventSystem_EventListener::OnDisable();
    std::int32_t owed = _cumulativeMoney;
    auto& tweens = engine().Subsystem<engine::TweenManager>();
    for (std::size_t i = _flyingHead; i < _flying.size(); ++i) {
        const Flight& flight = _flying[i];
        if (flight.landed) {
            continue;
        }
        owed = Money::Add(owed, flight.coins);
        if (engine::GameObject* icon = flight.icon.get()) {
            // A tween left running would end in Land and count the same coins a second time.
            tweens.KillByTarget(icon->transform());
            if (!icon->IsDestroyRequested()) {
                ReturnIcon(*icon);
            }
        }
    }
    // Numbers move on past the cleared flights, so none is given out twice.
    _firstFlying += static_cast<std::uint32_t>(_flying.size());
    _flying.clear();
    _flyingHead = 0;
    activeTweensCount = 0;
    _cumulativeMoney = 0;
    _setMoneyByTime = false;
    if (owed != 0) {
        VN_Events_Coin_AddCoinEvent::Send(owed, true);
    }
}

// Thins out flights as the air fills. Up to efficientLimit each request may fly; above it, only
// every efficientTweenCount-th, so with 3 two are refused and the third goes; above tweenLimit
// none. A refusal costs only the animation, as the caller still adds the coins.
bool VN_Coinsystem_CoinCollectUi::MayFly() {
    if (activeTweensCount > tweenLimit) {
        return false;
    }
    if (activeTweensCount > efficientLimit) {
        if (++_efficientTweenCounter < efficientTweenCount) {
            return false;
        }
        _efficientTweenCounter = 0;
    }
    return true;
}

void VN_Coinsystem_CoinCollectUi::OnCollectCoin(engine::Vec3 worldPos, int coinsToAdd) {
    if (!MayFly() || !Fly(worldPos, coinsToAdd)) {
        Accumulate(coinsToAdd);
    }
}

// Returns false before anything is counted or listed, so the caller can add the coins itself
// without counting them twice.
bool VN_Coinsystem_CoinCollectUi::Fly(engine::Vec3 worldPos, std::int32_t coins) {
    engine::RectTransform* destination = coinCounter.get();
    engine::Camera* camera = VN_Input_InputManager::Instance()->MainCam();
    if (!destination || !camera) {
        return false;
    }
    engine::GameObject* icon = TakeIcon();
    if (!icon) {
        return false;
    }
    ++activeTweensCount;
    // Taken before the push, when the list's size is the index the new entry will get.
    const auto number = _firstFlying + static_cast<std::uint32_t>(_flying.size());
    _flying.push_back({icon, coins, false});
    // Under a screen canvas world units are screen pixels; screenPosition fits the canvas to
    // the screen first.
    engine::Vec3 screen = camera->WorldToScreenPoint(worldPos);
    engine::Vec2 counterOnScreen = destination->screenPosition();
    engine::Vec3 end{counterOnScreen.x, counterOnScreen.y, destination->position().z};
    // Start and end share the counter's depth, so the icon moves in one plane.
    engine::Vec3 start{screen.x, screen.y, end.z};
    icon->transform()->set_position(start);
    // Icons set out larger while the growth wears off. With grownScale 1.5 and half of growSeconds
    // left, the scale is 1 + 0.5 * 0.5 = 1.25. A growSeconds of 0 means no growth and avoids the
    // division.
    float grown = growSeconds > 0 ? _growLeft / growSeconds : 0;
    icon->transform()->set_localScale(engine::Vec3::One() * (1 + (grownScale - 1) * grown));
    // Raised before the noise is drawn, so that each flight gets its own bow and delay.
    ++_flightNumber;
    // A bow to one side: the flight leaves at an angle and comes in along the way again.
    engine::Vec3 way = end - start;
    // At right angles to the way, and up to arc times as long, to either side. For a way of (100,
    // 0), arc 0.2 and noise 0.75 this is (0, 10); the sine below gives it in full at half time and
    // brings it back to nothing at the counter.
    engine::Vec3 side = engine::Vec3{-way.y, way.x, 0} * (arc * (2 * FlightNoise(1) - 1));
    engine::Ref<VN_Coinsystem_CoinCollectUi> self(this);
    engine::Transform* moved = icon->transform();
    // The tween dies with the icon, so the icon is alive whenever this runs.
    engine::Tweens()
        .To([] { return 0.0f; },
            [moved, start, way, side](float t) {
                moved->set_position(start + way * t + side * std::sin(t * kPi));
            },
            1.0f, flightSeconds, moved)
        .SetEase(engine::Ease::Linear)
        .SetDelay(NextStagger())
        .OnComplete([self, icon, coins, number] {
            if (VN_Coinsystem_CoinCollectUi* ui = self.get()) {
                ui->Land(*icon, coins, number);
            }
        });
    return true;
}

float VN_Coinsystem_CoinCollectUi::NextStagger() {
    int frame = engine::Time::frameCount();
    if (frame != _collectFrame) {
        _collectFrame = frame;
        _collectsThisFrame = 0;
    }
    int place = _collectsThisFrame++;
    if (place == 0) {
        return 0;
    }
    // About one stagger apart, give or take half of one; past the longest wait, anywhere in it.
    float wait = (static_cast<float>(place) + FlightNoise(2) - 0.5f) * staggerSeconds;
    return wait <= maxStaggerSeconds ? wait : FlightNoise(3) * maxStaggerSeconds;
}

// Mixes flight number and salt into a repeatable value from 0 up to but not including 1. The salt
// keeps a flight's draws apart: 1 for the bow, 2 and 3 for the delay. The top 24 bits are used
// because a float holds them exactly.
float VN_Coinsystem_CoinCollectUi::FlightNoise(std::uint32_t salt) const {
    std::uint32_t h = _flightNumber * 0x9E3779B1u + salt * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return static_cast<float>(h >> 8) / static_cast<float>(1u << 24);
}

void VN_Coinsystem_CoinCollectUi::Land(engine::GameObject& icon, std::int32_t coins,
                                       std::uint32_t flight) {
    --activeTweensCount;
    // A flight from before the flying list was last cleared (unsigned: it wraps past the end).
    const std::uint32_t at = flight - _firstFlying;
    if (at < _flying.size() && !_flying[at].landed) {
        // Marked as landed so that OnDisable doesn't pay these coins again; Accumulate takes them
        // over below.
        _flying[at] = {{}, 0, true};
        ForgetLandedFlights();
    }
    Accumulate(coins);
    ReturnIcon(icon);
}

// Flights can land out of order, so only an unbroken run at the front is dropped. If the second of
// three lands first, the head stays at 0; when the first lands, it jumps to 2.
void VN_Coinsystem_CoinCollectUi::ForgetLandedFlights() {
    while (_flyingHead < _flying.size() && _flying[_flyingHead].landed) {
        ++_flyingHead;
    }
    if (_flyingHead == _flying.size()) {
        _firstFlying += static_cast<std::uint32_t>(_flying.size());
        _flying.clear();
        _flyingHead = 0;
    } else if (_flyingHead >= 64 && _flyingHead * 2 >= _flying.size()) {
        // Now and then the dropped front goes for good, so the list stays as long as the
        // flights in the air.
        _flying.erase(_flying.begin(), _flying.begin() + static_cast<std::ptrdiff_t>(_flyingHead));
        // Keeps numbers and entries in step after the erase: with 64 of 100 dropped and a base of
        // 0, flight 70 is now found at index 6.
        _firstFlying += static_cast<std::uint32_t>(_flyingHead);
        _flyingHead = 0;
    }
}

// Without a template or a counter no icons are made; TakeIcon then comes back empty and the coins
// are added without a flight.
void VN_Coinsystem_CoinCollectUi::GrowPool(int count) {
    engine::RectTransform* parent = coinCounter.get();
    if (!coinIconTemplate || !parent) {
        return;
    }
    engine::Vec2 size = parent->rect().size() * iconSizeFactor;
    for (int i = 0; i < count; ++i) {
        engine::GameObject* icon = engine().Instantiate(*coinIconTemplate, parent);
        if (auto* rect = dynamic_cast<engine::RectTransform*>(icon->transform())) {
            rect->SetSize(size);
        }
        icon->SetActive(false);
        _coinStack.emplace_back(icon);
    }
}

// Goes through the pool, grows it once if nothing usable was left, and tries again. Icons
// destroyed in the meantime are dropped on the way.
engine::GameObject* VN_Coinsystem_CoinCollectUi::TakeIcon() {
    for (int attempt = 0; attempt < 2; ++attempt) {
        while (!_coinStack.empty()) {
            engine::GameObject* icon = _coinStack.back().get();
            _coinStack.pop_back();
            if (icon && !icon->IsDestroyRequested()) {
                icon->SetActive(true);
                return icon;
            }
        }
        GrowPool(poolGrowth);
    }
    return nullptr;
}

void VN_Coinsystem_CoinCollectUi::ReturnIcon(engine::GameObject& icon) {
    icon.SetActive(false);
    _coinStack.emplace_back(&icon);
}

}  // namespace Core
