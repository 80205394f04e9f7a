/*
 * Builds one tween sequence that runs the counter up while the coins fly, then waits and calls the
 * action. Without a counter only the coins fly; without coins or a destination only the counter
 * runs. The sequence and the delayed calls are tied to the owner, so destroying it also drops the
 * action, and nothing that must happen may rely on that action.
 */
#include "levelflow/end_screens/coin_flight.h"

#include "feedback/audio_manager.h"
#include "feedback/sound.h"
#include "feedback/vibration.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/transform.h"
#include "platform/tween/sequence.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tween_manager.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"

namespace BaseProject::UI::EndScreensManagement {

namespace {

constexpr float kCounterSeconds = 1.0f;
constexpr float kCoinFlightSeconds = 0.4f;
constexpr float kCoinSpacing = 0.09f;
constexpr float kPunchSeconds = 0.14f;
// Longer than one punch, so the first has ended before the second begins.
constexpr float kSecondPunchAfter = 0.3f;
constexpr float kAfterFlightWait = 0.2f;

void RigidTap() {
    if (!Vibration::IsNull()) {
        Vibration::Instance()->Rigid();
    }
}

void AddCoinMoves(engine::Sequence& sequence, const CoinFlight& flight) {
    engine::Transform& destination = *flight.destination->transform();
    engine::Transform* start = flight.coins->transform()->parent();
    const auto& coins = flight.coins->children();
    // Six coins give index 3 and a single coin gives 0, so a group that is not empty has a coin to
    // set off the punches.
    const int middle = static_cast<int>(coins.size()) / 2;
    for (int i = 0; i < static_cast<int>(coins.size()); ++i) {
        engine::GameObject& coin = *coins[static_cast<std::size_t>(i)];
        if (flight.startAtCoinsParent && start) {
            coin.transform()->set_position(start->position());
        }
        coin.SetActive(true);
        // With six coins the last leaves at 0.45 s and lands at 0.85 s, inside the counter's
        // second; a larger group can outlast the counter.
        const float at = static_cast<float>(i) * kCoinSpacing;
        sequence.Insert(
            at, engine::TweenPosition(*coin.transform(), destination.position(), kCoinFlightSeconds)
                    .OnComplete([] { RigidTap(); }));
        if (i == middle) {
            const engine::Vec3 punch{1.1f, 1.1f, 1.1f};
            // The first punch starts as the middle coin leaves, the second 0.3 s later, which is
            // 0.1 s before that coin lands.
            sequence.Insert(at, engine::PunchScale(destination, punch, kPunchSeconds, 10, 1));
            sequence.Insert(at + kSecondPunchAfter,
                            engine::PunchScale(destination, punch, kPunchSeconds, 10, 1));
        }
    }
}

}  // namespace

void FlyCoins(const engine::Object& owner, const CoinFlight& flight, std::function<void()> action) {
    if (!::Core::VN_Audio_Manager::IsNull()) {
        ::Core::VN_Audio_Manager::Instance()->PlaySound(::Core::Sound::Coins);
    }
    engine::Engine& running = engine::Engine::Current();
    auto& tweens = running.Subsystem<engine::TweenManager>();
    engine::Sequence sequence = tweens.NewSequence().SetTarget(&owner);
    if (flight.counter) {
        sequence.Append(engine::TweenCounter(*flight.counter, flight.from,
                                             flight.from + flight.amount, kCounterSeconds,
                                             flight.format));
    }
    if (flight.coins && flight.destination) {
        AddCoinMoves(sequence, flight);
    }
    const engine::Object* target = &owner;
    sequence.OnComplete([&tweens, target, action = std::move(action)] {
        // The wait is a separate tween outside the sequence, so it needs the owner as its target
        // too; otherwise the action could run after the owner is gone.
        tweens.DelayedCall(kAfterFlightWait, action, true).SetTarget(target);
    });
}

void ShowDestinationNextFrame(const engine::Object& owner,
                              engine::Ref<engine::GameObject> destination) {
    engine::Engine::Current()
        .Subsystem<engine::TweenManager>()
        .DelayedCall(
            0,
            [destination] {
                // The reference is held until the next frame and the object may be destroyed by
                // then, so it is tested at the moment of use.
                if (destination) {
                    destination->SetActive(true);
                }
            },
            true)
        .SetTarget(&owner);
}

}  // namespace BaseProject::UI::EndScreensManagement
