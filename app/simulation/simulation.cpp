#include "app/simulation/simulation.h"

#include <chrono>
#include <cmath>
#include <stdexcept>

#include "content/scenes.h"
#include "cutting/knife/knife_controller.h"
#include "cutting/morvane_game_manager.h"
#include "economy/add_manager/mv_soap_add_and_merge_manager.h"
#include "economy/coin_manager.h"
#include "economy/morvane_data.h"
#include "economy/upgrade_button.h"
#include "foundation/events/coin_events.h"
#include "foundation/progression/progression_helper.h"
#include "foundation/saves/main_user_data_saver.h"
#include "foundation/scene_management/scene_loader.h"
#include "levelflow/days/days_completed.h"
#include "levelflow/unlocks/unlocked_items.h"
#include "platform/backends/headless/headless_backend.h"
#include "platform/engine.h"
#include "platform/input/pointer_input.h"
#include "platform/tween/sequence.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "sdk/abtest/level_funnel_manager.h"
#include "store/store_button.h"
#include "store/store_input_handler.h"
#include "store/store_open_close.h"
#include "store/store_room_manager.h"
#include "store/store_upgrade_manager.h"

namespace app {

namespace {

using Game::Morvane::AddManager::MVSoapAddAndMergeManager;
using Morvane::UpgradeType;

constexpr UpgradeType kUpgrades[] = {UpgradeType::Speed, UpgradeType::Income, UpgradeType::Quantity,
                                     UpgradeType::Merge};
// A tap, on the table or a button, is held this long at most.
constexpr float kTapHold = 0.05f;
// A click keeps this far from the table taps, so that its press and release are each seen in a
// frame without a table tap's (a frame tells one position), with a margin for rounding.
constexpr float kClickClearance = 1.25f * Simulation::kFrame;
constexpr float kClickMargin = 0.25f * Simulation::kFrame;
// By then a click's release has been played.
constexpr float kClickLanding = 2 * Simulation::kFrame;
// After pressing a level screen's button, the player waits this long before pressing again.
constexpr float kPressRetrySeconds = 0.5f;
// Long enough for the last coins in flight to land and be banked.
constexpr float kSettleSeconds = 1;
// The player looks into the store at most this often, and waits this long for its bars.
constexpr float kStoreCooldown = 20;
constexpr float kStoreLook = 0.6f;
// Until it lights up, the player glances at the invitation this often (looking for it on
// screen is what a headless run spends its time on).
constexpr float kStoreGlance = 0.5f;
// How long after the invitation's tap the store may take to come up before the visit is dropped.
constexpr float kStoreEnterPatience = 3.0f;
// A room change glides for a second.
constexpr float kRoomChange = 1.2f;

using BaseProject::StoreSystem::StoreButton;
using BaseProject::StoreSystem::VN_StoreSystem_StoreUpgradeManager;

bool StoreIsUp() {
    using Loader = Core::VN_SceneManagement_SceneLoader;
    return !Loader::IsNull() && !Loader::Instance()->IsLoading() &&
           !Loader::Instance()->queuedCore() && VN_StoreSystem_StoreUpgradeManager::IsStoreOpen();
}

// The cheapest coin purchase on the room's bar now on screen.
StoreButton* CheapestOnScreen(engine::Engine& game) {
    StoreButton* best = nullptr;
    for (StoreButton* button : game.FindObjectsOfType<StoreButton>()) {
        if (button->purchaseButtonType != BaseProject::StoreSystem::PurchaseButtonType::Coin ||
            button->IsFull() || button->buttons.empty() || !button->buttons[0] ||
            !button->buttons[0]->IsInteractable()) {
            continue;
        }
        if (!best || button->upgradeItemMetadata().coin < best->upgradeItemMetadata().coin) {
            best = button;
        }
    }
    return best;
}

template <class T>
T* FirstOnScreen(engine::Engine& game) {
    auto found = game.FindObjectsOfType<T>();
    return found.empty() ? nullptr : found.front();
}

MVSoapAddAndMergeManager* Slots() {
    return Morvane::Morvane::MorvaneGameManager::Instance()->soapAddAndMergeManager.get();
}

// Before the loader has read the saves there is no progression: none won.
int LevelsWon() {
    return BaseProject::ProgressionSystem::VN_ProgressionSystem_ProgressionHelper::
        GameCoreProgression();
}

std::vector<int> BarLevels() {
    MVSoapAddAndMergeManager* slots = Slots();
    return slots ? slots->StandingBarLevels() : std::vector<int>{};
}

std::int32_t Money() {
    return static_cast<std::int32_t>(Core::VN_Coinsystem_CoinManager::Instance()->Balance());
}

// The middle of a HUD element, where a thumb taps it.
engine::Vec2 ScreenCentre(const engine::Component& element) {
    auto corners =
        static_cast<const engine::RectTransform*>(element.transform())->GetWorldCorners();
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}

}  // namespace

// What the player does and sees: hears the pieces pay, picks among the HUD's buttons that are
// not greyed out, and hears what each click on one did.
class Simulation::Player {
  public:
    explicit Player(Simulation& owner) : _owner(owner) {
        Core::Events::VN_Events_Coin_CoinCollectEvent::Subscribe(this, &Player::OnCollect);
        Morvane::UpgradeButton::PurchaseAttempted.AddListener(this, &Player::OnAttempt);
        StoreButton::Purchased.AddListener(this, &Player::OnStorePurchase);
    }
    ~Player() {
        Core::Events::VN_Events_Coin_CoinCollectEvent::Unsubscribe(this, &Player::OnCollect);
        Morvane::UpgradeButton::PurchaseAttempted.RemoveListener(this, &Player::OnAttempt);
        StoreButton::Purchased.RemoveListener(this, &Player::OnStorePurchase);
    }
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    void OnCollect(engine::Vec3, int coins) {
        earned += coins;
        ++pieces;
    }
    void OnAttempt(const Morvane::PurchaseAttempt& attempt) { _owner.HearAttempt(attempt); }
    void OnStorePurchase(const BaseProject::StoreSystem::StorePurchase& purchase) {
        _owner._boughtThisVisit = true;
        if (purchase.paidWith == BaseProject::StoreSystem::PurchaseButtonType::Coin) {
            _owner._summary.spent += purchase.price;
        }
        _owner._summary.storePurchases.push_back(
            StoreBuy{_owner.Elapsed(), purchase.line ? purchase.line->ID() : std::string(),
                     purchase.price, purchase.level + 1});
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
        if (!button || !button->button || !button->button->IsInteractable() ||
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

  private:
    Simulation& _owner;
};

Simulation::Simulation(SimulationOptions options)
    : _options(std::move(options)), _loop(_options.endChoice, _options.vipChoice) {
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

bool Simulation::GameIsUp() {
    using Loader = Core::VN_SceneManagement_SceneLoader;
    if (Loader::IsNull() || Morvane::Morvane::MorvaneGameManager::IsNull()) {
        return false;
    }
    const Loader& loader = *Loader::Instance();
    return !loader.IsLoading() && !loader.queuedCore() &&
           loader.CoreName() != Loader::LoadingScreenCore;
}

void Simulation::Start() {
    _game->scenes().LoadScene(content::kFirstScene);
    // Through the loader and the loading screen, until the table's scenes have had their
    // first frames (the slots come back from the counts then).
    for (int frame = 0; frame < kMostLoadingFrames && !GameIsUp(); ++frame) {
        _game->Step(kFrame);
    }
    if (!GameIsUp()) {
        throw std::runtime_error("simulate: the game's scenes did not load");
    }
    _player = std::make_unique<Player>(*this);
    _player->FindButtons(*_game);
    _summary.moneyAtStart = Money();
    _summary.barsAtStart = BarLevels();
    _startTime = _game->clock().unscaledTime;
    ScheduleTaps();
    if (_onSample) {
        _onSample();
    }
}

void Simulation::set_onPurchase(std::function<void(const Purchase&)> onPurchase) {
    _onPurchase = std::move(onPurchase);
}

void Simulation::set_onSample(std::function<void()> onSample, int frames) {
    _onSample = std::move(onSample);
    _sampleEvery = frames;
}

std::int64_t Simulation::coinsEarned() const {
    return _player ? _player->earned : 0;
}

float Simulation::Elapsed() const {
    return _game->clock().unscaledTime - _startTime;
}

void Simulation::ScheduleTaps() {
    std::optional<engine::TapRhythm> table;
    _tapHold = kTapHold;
    _clickHold = kTapHold;
    if (_options.tapsPerSecond > 0) {
        // Between two table taps a click needs room with its clearance on both sides; fast
        // rates hold the table taps shorter to leave it (beyond about twenty taps a second
        // there is none, and clicks wait until the table taps end).
        float spacing = 1.0f / _options.tapsPerSecond;
        float room = spacing - 2 * kClickClearance - kClickMargin;
        _tapHold = std::clamp(room, 0.0f, std::min(kTapHold, spacing * 0.5f));
        _clickHold = std::clamp(room - _tapHold, 0.0f, kTapHold);
        table = engine::TapRhythm{
            _startTime + spacing * 0.5f, spacing, _tapHold, kTablePoint,
            static_cast<std::int64_t>(
                std::floor(static_cast<double>(_options.seconds) * _options.tapsPerSecond))};
    }
    _finger = &_game->Subsystem<engine::PointerInput>().PlayScript({}, table);
}

std::optional<UpgradeType> Simulation::clickInFlight() const {
    if (_click && _game->clock().unscaledTime < _click->over) {
        return _click->type;
    }
    return std::nullopt;
}

void Simulation::BuyIfDue() {
    // Not while an end screen or the VIP offer covers the HUD.
    if (_options.buy != BuyPolicy::Greedy || clickInFlight() || _loop.IsBetweenLevels()) {
        return;
    }
    // A new level's UI scene brings new buttons.
    if (!_player->Button(UpgradeType::Speed)) {
        _player->FindButtons(*_game);
    }
    if (_click) {
        Click missed = *_click;
        _click.reset();
        if (_onPurchase) {
            _onPurchase(Purchase{Elapsed(), missed.type, std::nullopt, missed.cost, Money()});
        }
    }
    if (std::optional<UpgradeType> type = _player->Cheapest()) {
        ClickButton(*type);
    }
}

// Opens the store from the lit invitation, buys there and comes back, one step per call.
void Simulation::VisitStoreIfDue() {
    if (_options.store != StorePolicy::Greedy || clickInFlight()) {
        return;
    }
    const float now = _game->clock().unscaledTime;
    if (now < _storeWaitUntil) {
        return;
    }
    switch (_storeStage) {
        case StoreStage::Cutting: {
            // Only while a level is played: over a start or end screen the tap would land on
            // that screen instead.
            const bool due = Elapsed() >= _nextStoreVisit;
            const bool playing = due && GameIsUp() && !_loop.ButtonToPress(*_game);
            auto* opener =
                playing ? FirstOnScreen<BaseProject::StoreSystem::StoreOpener>(*_game) : nullptr;
            if (opener && opener->IsInviting()) {
                _storeWaitUntil = TapOn(*opener);
                _storeStage = StoreStage::Entering;
            } else if (due) {
                _nextStoreVisit = Elapsed() + kStoreGlance;
            }
            break;
        }
        case StoreStage::Entering:
            if (StoreIsUp()) {
                _storeStage = StoreStage::Shopping;
                _roomsTried = 0;
                _boughtThisVisit = false;
                _storeWaitUntil = now + kStoreLook;
            } else if (now > _storeWaitUntil + kStoreEnterPatience) {
                _storeStage = StoreStage::Cutting;  // the tap opened nothing: play on
            }
            break;
        case StoreStage::Shopping:
            ShopInStore();
            break;
        case StoreStage::Leaving:
            if (GameIsUp()) {
                _player->FindButtons(*_game);  // the HUD was built anew
                _storeStage = StoreStage::Cutting;
                _nextStoreVisit = Elapsed() + kStoreCooldown;
            }
            break;
    }
}

// One coin purchase, the cheapest on the room on screen; else the next room; then back.
void Simulation::ShopInStore() {
    StoreButton* cheapest = _boughtThisVisit ? nullptr : CheapestOnScreen(*_game);
    const int rooms = static_cast<int>(
        BaseProject::StoreSystem::VN_StoreSystem_StoreRoomManager::Instance()->rooms.size());
    if (cheapest) {
        _storeWaitUntil = TapOn(*cheapest->buttons[0]) + kStoreLook;
        return;
    }
    if (!_boughtThisVisit && ++_roomsTried < rooms) {
        auto* input =
            FirstOnScreen<BaseProject::StoreSystem::VN_StoreSystem_StoreInputHandler>(*_game);
        for (auto* arrow : _game->FindObjectsOfType<Core::UISystem::VN_UIComponents_UIButton>()) {
            if (input && arrow->id == input->rightArrowButtonId) {
                _storeWaitUntil = TapOn(*arrow) + kRoomChange;
                return;
            }
        }
    }
    if (auto* closer = FirstOnScreen<BaseProject::StoreSystem::StoreCloser>(*_game)) {
        _storeWaitUntil = TapOn(*closer);
        _storeStage = StoreStage::Leaving;
    }
}

// A tap in the middle of the button, in the first room the table taps leave.
void Simulation::ClickButton(UpgradeType type) {
    Morvane::UpgradeButton& button = *_player->Button(type);
    _click = Click{type, button.UpgradeCost(), TapOn(button)};
}

float Simulation::TapOn(const engine::Component& element) {
    float now = _game->clock().unscaledTime;
    float pressAt =
        _finger->Insert({now, now + _clickHold, ScreenCentre(element)}, kClickClearance);
    return pressAt + _clickHold + kClickLanding;
}

void Simulation::PressIfDue() {
    if (clickInFlight() || _game->clock().unscaledTime < _pressOver) {
        return;
    }
    if (engine::Button* button = _loop.ButtonToPress(*_game)) {
        // Screens fade in and out: a press that missed is tried again a little later.
        _pressOver = TapOn(*button) + kPressRetrySeconds;
        _loop.Pressed(button->gameObject()->name());
    }
}

void Simulation::HearAttempt(const Morvane::PurchaseAttempt& attempt) {
    _click.reset();
    if (attempt.outcome == Morvane::PurchaseOutcome::Bought) {
        _summary.spent += attempt.cost;
    }
    if (_onPurchase) {
        _onPurchase(Purchase{Elapsed(), attempt.type, attempt.outcome, attempt.cost, Money()});
    }
}

void Simulation::Advance(int frames) {
    for (int i = 0; i < frames; ++i) {
        _game->Step(kFrame);
        ++_frame;
        _loop.Watch(Elapsed());
        VisitStoreIfDue();
        if (_storeStage == StoreStage::Cutting) {
            PressIfDue();
            BuyIfDue();
        }
        if (_onSample && _sampleEvery > 0 && _frame % _sampleEvery == 0) {
            _onSample();
        }
    }
}

void Simulation::HoldKnifeStill() {
    auto* manager = Morvane::Morvane::MorvaneGameManager::Instance();
    if (auto* knife = manager->knifeController.get()) {
        engine::Sequence loop = knife->knifeTween();
        loop.Pause();
        engine::Tween reposition = knife->knifeRepositionTween();
        reposition.Pause();
    }
}

SimulationSummary Simulation::Finish() {
    _summary.loop = _loop.Finish(Elapsed());
    if (_options.holdKnifeAtEnd) {
        HoldKnifeStill();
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
    const int won = LevelsWon();
    _summary.daysCompleted = BaseProject::DaySystem::DaysCompleted(
        BaseProject::ABTest::VN_ABTest_LevelFunnelManager::GetCurrentLevelFunnel()
            .daysData->NumberOfLevelsInDay,
        won);
    _summary.itemsUnlocked = BaseProject::UnlockScreenSystem::UnlockedItemsBefore(won);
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
