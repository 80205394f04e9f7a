#pragma once
// The cutting game played headless for a given time: taps at a steady rate, a buying policy,
// a seed and a save folder (the player's, or its own), at the fixed frame step. It reports
// every click on an upgrade button and, at the end, the money, the upgrades and the bars.
// Balancing runs and benchmarks use it; `morvane simulate` prints it.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/simulation/level_loop.h"
#include "economy/upgrade_button.h"
#include "economy/upgrade_type.h"
#include "platform/math.h"

namespace engine {
class Engine;
class ScriptedPointerFeed;
}  // namespace engine

namespace app {

enum class BuyPolicy { None, Greedy };
// Greedy: whenever the game's store invitation lights up, the player opens the store, buys the
// cheapest item the money reaches and comes back.
enum class StorePolicy { None, Greedy };

struct SimulationOptions {
    float seconds = 60;       // simulated play time
    float tapsPerSecond = 0;  // taps on the table, evenly spaced
    BuyPolicy buy = BuyPolicy::None;
    StorePolicy store = StorePolicy::None;
    std::uint64_t seed = 1;
    std::optional<std::filesystem::path> dataDir;  // empty: the player's save folder
    // Around the levels: what the player does on a win and when a VIP level is offered.
    EndChoice endChoice = EndChoice::NoThanks;
    VipChoice vipChoice = VipChoice::Accept;
    // At the end the knife is held still while the coins in flight land. A run that is
    // recorded goes on cutting instead: holding the knife is no input, and a replay could not
    // do it again.
    bool holdKnifeAtEnd = true;
};

// A click on an upgrade button and what the button made of it.
struct Purchase {
    float time = 0;  // simulated seconds since the start, when the click landed
    Morvane::UpgradeType type = Morvane::UpgradeType::Speed;
    // None: no button answered the click (it was covered, greyed out meanwhile, or the UI
    // deaf), so it bought nothing.
    std::optional<Morvane::PurchaseOutcome> outcome = Morvane::PurchaseOutcome::Bought;
    std::int32_t cost = 0;  // the price asked (paid only when bought)
    std::int32_t moneyAfter = 0;

    bool bought() const { return outcome == Morvane::PurchaseOutcome::Bought; }
    // "bought", "refused", "maxed", or "missed" for a click nothing answered.
    const char* OutcomeName() const { return outcome ? Morvane::NameOf(*outcome) : "missed"; }
};

// An item bought in the store.
struct StoreBuy {
    float time = 0;  // simulated seconds since the start
    std::string line;
    std::int32_t price = 0;
    int level = 0;  // the item's number on its line, from 1
};

struct SimulationSummary {
    std::int64_t coinsEarned = 0;  // what the pieces paid during the run
    std::int64_t piecesCut = 0;
    std::int64_t spent = 0;
    std::int32_t moneyAtStart = 0;
    std::int32_t money = 0;  // banked and pending, once the coins in flight have landed
    std::array<std::int32_t, 4> counts{};  // by UpgradeType
    std::vector<int> barsAtStart;          // levels of the bars standing, slot by slot
    std::vector<int> bars;
    std::vector<StoreBuy> storePurchases;
    LevelLoopSummary loop;  // the levels played
    // What the game core's wins so far (the save's, not only this run's) add up to: the whole
    // days they make and the items they have unlocked, in unlock order.
    int daysCompleted = 0;
    std::vector<std::string> itemsUnlocked;
    int frames = 0;
    float simulatedSeconds = 0;
    double wallSeconds = 0;
    double SimulatedPerWallSecond() const {
        return wallSeconds > 0 ? simulatedSeconds / wallSeconds : 0;
    }
};

class Simulation {
  public:
    static constexpr float kFrame = 1.0f / 60.0f;
    // The loader and the loading screen take well under this.
    static constexpr int kMostLoadingFrames = 600;
    // Where the taps land on the table, clear of the HUD, in screen pixels.
    static constexpr engine::Vec2 kTablePoint{540, 960};

    explicit Simulation(SimulationOptions options);
    ~Simulation();
    Simulation(const Simulation&) = delete;
    Simulation& operator=(const Simulation&) = delete;

    // Plays the whole time; `onPurchase` hears what each click on an upgrade button did.
    SimulationSummary Run(const std::function<void(const Purchase&)>& onPurchase = {});
    // For drivers that pace themselves: who hears the clicks' outcomes.
    void set_onPurchase(std::function<void(const Purchase&)> onPurchase);
    // Who is told every `frames` frames of play (the time series of the pacing plot).
    void set_onSample(std::function<void()> onSample, int frames);
    // Simulated seconds since the table came up.
    float Elapsed() const;
    // What the pieces paid since the table came up.
    std::int64_t coinsEarned() const;
    // Plays `frames` more frames (after Start); for drivers that pace themselves.
    void Advance(int frames);
    // Opens the game through the loader and runs until the table is up.
    void Start();
    // The loader has loaded the game's core (not the loading screen) and nothing is pending.
    static bool GameIsUp();
    // Lets the coins in flight land (the knife held still), then tells the totals.
    SimulationSummary Finish();
    // Stops the knife where it is: no more cuts, so no more coins once those in flight land.
    void HoldKnifeStill();
    // The upgrade whose button the player has tapped and not yet seen answer, if any. A click
    // takes a frame or more to land; until it has, the player sends no other, and one that no
    // button answered is told as missed.
    std::optional<Morvane::UpgradeType> clickInFlight() const;

    engine::Engine& game() { return *_game; }
    // The levels played so far.
    const LevelLoopSummary& levels() const { return _loop.summary(); }

  private:
    class Player;
    struct Click {
        Morvane::UpgradeType type;
        std::int32_t cost;  // the price on the button when it was tapped
        float over;         // unscaled time by which its release has certainly been played
    };
    void ScheduleTaps();
    void BuyIfDue();
    void ClickButton(Morvane::UpgradeType type);
    void VisitStoreIfDue();
    void ShopInStore();
    // A tap in the middle of the element, in the first room the table taps leave; returns
    // the unscaled time by which its release has certainly been played.
    float TapOn(const engine::Component& element);
    // Presses the button of the level's screen that is up, unless a press is on its way.
    void PressIfDue();
    void HearAttempt(const Morvane::PurchaseAttempt& attempt);

    SimulationOptions _options;
    std::unique_ptr<engine::Engine> _game;
    std::unique_ptr<Player> _player;
    std::function<void(const Purchase&)> _onPurchase;
    std::function<void()> _onSample;
    int _sampleEvery = 0;
    SimulationSummary _summary;
    // The finger: the steady table taps, with the button taps put in between.
    engine::ScriptedPointerFeed* _finger = nullptr;
    float _tapHold = 0;
    float _clickHold = 0;
    std::optional<Click> _click;
    LevelLoop _loop;
    float _pressOver = 0;  // unscaled time before which the player presses no level button
    float _startTime = 0;
    int _frame = 0;
    // The store visit: where it stands, when its last step is over, the rooms tried.
    enum class StoreStage { Cutting, Entering, Shopping, Leaving };
    StoreStage _storeStage = StoreStage::Cutting;
    float _storeWaitUntil = 0;
    float _nextStoreVisit = 0;
    int _roomsTried = 0;
    bool _boughtThisVisit = false;
};

}  // namespace app
