#include "app/simulation/simulation.h"

#include <chrono>
#include <cmath>
#include <limits>

#include "content/scenes.h"
#include "content/scenes/cutting/cutting_scene.h"
#include "cutting/knife/knife_controller.h"
#include "cutting/morvane_game_manager.h"
#include "economy/add_manager/mv_soap_add_and_merge_manager.h"
#include "economy/coin_manager.h"
#include "economy/morvane_data.h"
#include "economy/upgrade_button.h"
#include "foundation/events/coin_events.h"
#include "foundation/saves/main_user_data_saver.h"
#include "platform/backends/headless/headless_backend.h"
#include "platform/engine.h"
#include "platform/input/pointer_input.h"
#include "platform/tween/sequence.h"

namespace app {

namespace {

using Game::Morvane::AddManager::MVSoapAddAndMergeManager;
using Morvane::UpgradeType;

constexpr UpgradeType kUpgrades[] = {UpgradeType::Speed, UpgradeType::Income, UpgradeType::Quantity,
                                     UpgradeType::Merge};
// A tap lands on the table, clear of the HUD, and is held this long at most.
constexpr engine::Vec2 kTapPoint{540, 960};
constexpr float kTapHold = 0.05f;
// Long enough for the last coins in flight to land and be banked.
constexpr float kSettleSeconds = 1;

MVSoapAddAndMergeManager* Slots() {
    return Morvane::Morvane::MorvaneGameManager::Instance()->soapAddAndMergeManager.get();
}

std::vector<int> BarLevels() {
    std::vector<int> levels;
    if (MVSoapAddAndMergeManager* slots = Slots()) {
        for (const auto& slot : slots->soapSlots) {
            if (slot.isFull) {
                levels.push_back(slot.level);
            }
        }
    }
    return levels;
}

std::int32_t Money() {
    auto* coins = Core::VN_Coinsystem_CoinManager::Instance();
    std::int64_t money = static_cast<std::int64_t>(coins->TotalCoins()) + coins->coinsInCache;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        money, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

// What the player does and sees: hears the pieces pay, and buys as a player does, by clicking
// the HUD's buttons that are not greyed out.
class Simulation::Player {
  public:
    Player() { Core::Events::VN_Events_Coin_CoinCollectEvent::Subscribe(this, &Player::OnCollect); }
    ~Player() {
        Core::Events::VN_Events_Coin_CoinCollectEvent::Unsubscribe(this, &Player::OnCollect);
    }
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    void OnCollect(engine::Vec3, int coins) {
        earned += coins;
        ++pieces;
    }
    void FindButtons(engine::Engine& game) {
        for (Morvane::UpgradeButton* button : game.FindObjectsOfType<Morvane::UpgradeButton>()) {
            buttons[static_cast<std::size_t>(button->type)] = button;
        }
    }
    // Whether a click on the upgrade's button would buy: it is not greyed out, not maxed, and,
    // for a merge, four bars of one level stand (not while a merge is under way).
    bool CanBuy(UpgradeType type) const {
        Morvane::UpgradeButton* button = buttons[static_cast<std::size_t>(type)].get();
        if (!button || !button->button || !button->button->interactable() ||
            MorvaneDataSo::GetUpgradeDataByType(type)->UpgradeMaxed()) {
            return false;
        }
        if (type == UpgradeType::Merge) {
            std::vector<int> set;
            MVSoapAddAndMergeManager* slots = Slots();
            return slots && slots->CheckMergeOption(set);
        }
        return true;
    }
    // The cheapest upgrade that can be bought; nothing when there is none.
    std::optional<UpgradeType> Cheapest() const {
        std::optional<UpgradeType> best;
        std::int32_t bestCost = 0;
        for (UpgradeType type : kUpgrades) {
            if (!CanBuy(type)) {
                continue;
            }
            std::int32_t cost = buttons[static_cast<std::size_t>(type)]->UpgradeCost();
            if (!best || cost < bestCost) {
                best = type;
                bestCost = cost;
            }
        }
        return best;
    }
    Morvane::UpgradeButton* Button(UpgradeType type) const {
        return buttons[static_cast<std::size_t>(type)].get();
    }

    std::int64_t earned = 0;
    std::int64_t pieces = 0;
    std::array<engine::Ref<Morvane::UpgradeButton>, 4> buttons;
};

Simulation::Simulation(SimulationOptions options) : _options(std::move(options)) {
    engine::EngineOptions engineOptions;
    engineOptions.seed = _options.seed;
    engineOptions.dataDir = _options.dataDir;
    _game = std::make_unique<engine::Engine>(engineOptions, engine::headless::MakeServices());
    Core::VN_GameManagement_MainUserDataSaver::CreateDirectoryIfNotExists();
    content::RegisterScenes(_game->scenes());
}

Simulation::~Simulation() {
    _player.reset();
    _game.reset();
}

void Simulation::Start() {
    _game->scenes().LoadScene(content::kCuttingScene);
    _game->Step(kFrame);  // the load, at the end of the frame
    _player = std::make_unique<Player>();
    _game->Step(kFrame);  // the scene's first frame: the slots come back from the counts
    _player->FindButtons(*_game);
    _summary.moneyAtStart = Money();
    _summary.barsAtStart = BarLevels();
    ScheduleTaps();
}

void Simulation::ScheduleTaps() {
    if (_options.tapsPerSecond <= 0) {
        return;
    }
    float spacing = 1.0f / _options.tapsPerSecond;
    float hold = std::min(kTapHold, spacing * 0.5f);
    float now = _game->clock().unscaledTime;
    std::vector<engine::ScriptedPress> presses;
    int count = static_cast<int>(std::floor(_options.seconds * _options.tapsPerSecond));
    presses.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        float at = now + spacing * (static_cast<float>(i) + 0.5f);
        presses.emplace_back(at, at + hold, kTapPoint);
    }
    _game->Subsystem<engine::PointerInput>().PlayScript(std::move(presses));
}

void Simulation::BuyIfDue() {
    if (_options.buy != BuyPolicy::Greedy) {
        return;
    }
    std::optional<UpgradeType> type = _player->Cheapest();
    if (!type) {
        return;
    }
    Morvane::UpgradeButton* button = _player->Button(*type);
    std::int32_t cost = button->UpgradeCost();
    if (button->TryPurchase() != Morvane::PurchaseOutcome::Bought) {
        return;
    }
    _summary.spent += cost;
    if (_onPurchase) {
        _onPurchase(Purchase{static_cast<float>(_frame) * kFrame, *type, cost, Money()});
    }
}

void Simulation::Advance(int frames) {
    for (int i = 0; i < frames; ++i) {
        _game->Step(kFrame);
        ++_frame;
        BuyIfDue();
    }
}

SimulationSummary Simulation::Finish() {
    auto* manager = Morvane::Morvane::MorvaneGameManager::Instance();
    if (auto* knife = manager->knifeController.get()) {
        engine::Sequence loop = knife->knifeTween();
        loop.Pause();
        engine::Tween reposition = knife->knifeRepositionTween();
        reposition.Pause();
    }
    _game->RunFrames(static_cast<int>(kSettleSeconds / kFrame), kFrame);
    _summary.coinsEarned = _player->earned;
    _summary.piecesCut = _player->pieces;
    _summary.money = Money();
    for (UpgradeType type : kUpgrades) {
        _summary.counts[static_cast<std::size_t>(type)] =
            MorvaneDataSo::GetUpgradeDataByType(type)->UpgradeCount();
    }
    _summary.bars = BarLevels();
    _summary.frames = _frame;
    _summary.simulatedSeconds = static_cast<float>(_frame) * kFrame;
    return _summary;
}

SimulationSummary Simulation::Run(const std::function<void(const Purchase&)>& onPurchase) {
    _onPurchase = onPurchase;
    auto started = std::chrono::steady_clock::now();
    Start();
    Advance(static_cast<int>(std::lround(_options.seconds / kFrame)));
    SimulationSummary summary = Finish();
    summary.wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    _summary.wallSeconds = summary.wallSeconds;
    return summary;
}

}  // namespace app
