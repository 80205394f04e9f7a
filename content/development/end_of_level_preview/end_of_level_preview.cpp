/*
 * Builds three scenes that show the unlock bar, the unlock reveal and the end-of-day screen
 * without a level having been played. Each builder wakes the managers on a save set to the wanted
 * level, then lays out its canvas and screens. What needs woken managers waits in an action that a
 * component runs from Start: it places the day, feeds the screen and sends the progression event.
 * The two unlock scenes share one builder and differ in the level and in whether the reveal
 * follows.
 */
#include "content/development/end_of_level_preview/end_of_level_preview.h"

#include <functional>
#include <string>

#include "content/ui_kit/ui_kit.h"
#include "content/unlocks/day_screens.h"
#include "content/unlocks/end_of_level_extras.h"
#include "content/unlocks/unlock_screens.h"
#include "economy/coin_manager.h"
#include "foundation/events/progression_events.h"
#include "foundation/progression/progression_manager.h"
#include "foundation/progression/requested_core.h"
#include "levelflow/days/days_data_manager.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/tween/tween_manager.h"
#include "platform/ui/event_system.h"
#include "sdk/abtest/level_funnel_manager.h"

namespace content {

namespace {

using kit::Place;

// Runs its action on the scene's first frame, once every piece has woken.
class OnFirstFrame : public engine::Component {
  public:
    // Filled in after AddComponent has returned, so it can be used in Start but not on waking;
    // left empty, Start does nothing.
    std::function<void()> action;
    void Start() override {
        if (action) {
            action();
        }
    }
};

// The managers the loader scene would hold, with the game core's level `level` just played.
// They wake when the scene is built, so nothing asks them anything before its first frame.
void PlayedLevel(engine::Engine& engine, int level) {
    engine.Subsystem<engine::EventSystem>();
    BaseProject::ABTest::VN_ABTest_LevelFunnelManager::InstantiateIfNull();
    // The requested core and the save must use the same name, and both come before the progression
    // manager's instance so that the level is in place when it wakes.
    Core::VN_ProgressionSystem_RequestedCore::Set("Core1");
    Core::VN_ProgressionSystem_ProgressionManager::SaveProgressionForCore("Core1", level);
    Core::VN_ProgressionSystem_ProgressionManager::Instance();
    Core::VN_Coinsystem_CoinManager::Instance();
    BaseProject::DaySystem::VN_DaySystem_DaysDataManager::Instance();
}

// At the level's start, as the start state does.
void PlaceTheDay(int level) {
    BaseProject::DaySystem::VN_DaySystem_DaysDataManager::Instance()->Init(level);
}

// Called before the other pieces are made, so they draw over it. It has no sprite, only a colour
// stretched over the whole canvas.
void Sky(kit::UiKit& ui, engine::RectTransform& canvas) {
    engine::Image& sky = ui.Picture(canvas, "Sky", nullptr, Place::Fill());
    sky.set_color(ui.style().Color("sky"));
    sky.set_preserveAspect(false);
}

// Both actions send this after PlaceTheDay, so whoever listens finds the day already set.
void WinStep() {
    Core::Events::ProgressionEvents::VN_Events_Progression_ProgressionEvent::Send();
}

}  // namespace

namespace {

// The end of `level` with its unlock bar; `reveal`: the unlock screen comes up once the bar has
// started, as the queue brings it after the win screen.
void BuildUnlockPreview(engine::Scene& scene, int level, bool reveal) {
    engine::Engine& engine = scene.engine();
    PlayedLevel(engine, level);
    kit::UiKit ui(engine);
    engine::RectTransform& canvas =
        ui.Canvas(reveal ? kUnlockRevealPreviewScene : kUnlockBarPreviewScene);
    Sky(ui, canvas);
    engine::RectTransform& safe = ui.SafeArea(canvas);
    // Where the level's start screen shows it.
    const auto& extras =
        engine.resources().Load<unlocks::EndOfLevelExtras>(unlocks::kEndOfLevelExtrasAsset);
    unlocks::BuildDaysBar(ui, safe, unlocks::DaysBarPlace(extras));
    engine::RectTransform& card =
        ui.Panel(safe, "Card", "card", Place::At({0.5f, 0.5f}, {0, -60}, {900, 760}));
    engine::RectTransform& band =
        ui.Panel(card, "TitleBand", "pill", Place::At({0.5f, 1}, {0, -110}, {820, 150}));
    kit::UiKit::FaceOf(band)->set_color(ui.style().Color("blue"));
    // Levels count from zero and the heading from one: level 1 reads LEVEL 2.
    ui.Label(band, "Heading", "title", "LEVEL " + std::to_string(level + 1), Place::Fill(6));
    ui.Label(card, "Next", "heading", "NEXT SOAP", Place::At({0.5f, 0.5f}, {0, 90}, {820, 80}));
    BaseProject::UnlockScreenSystem::ProgressBarInLevel bar =
        unlocks::BuildUnlockBar(ui, card, Place::At({0.5f, 0.5f}, {0, -60}, {700, 140}));
    engine::GameObject* controllers = engine.CreateObject("EndScreens");
    // Kept inactive while the screens are built on it, so their components wake together at
    // SetActive(true), already wired to the bar.
    controllers->SetActive(false);
    unlocks::UnlockScreens screens = unlocks::BuildUnlockScreens(ui, canvas, *controllers, bar);
    controllers->SetActive(true);
    auto* start = controllers->AddComponent<OnFirstFrame>();
    auto* withLoading = screens.withLoading;
    // Captures by value, because the builder's locals are gone by the time the first frame runs
    // this.
    start->action = [withLoading, level, reveal] {
        PlaceTheDay(level);
        withLoading->HandleUnlock();
        WinStep();
        if (reveal) {
            // The extra 0.1 s puts the reveal after the screen's own delay. SetTarget ties the
            // call to the component that its callback uses.
            withLoading->engine()
                .Subsystem<engine::TweenManager>()
                .DelayedCall(
                    withLoading->delay + 0.1f, [withLoading] { withLoading->ShowEndScreen(); },
                    true)
                .SetTarget(withLoading);
        }
    };
}

}  // namespace

// No reveal is scheduled, so the card and its bar stay in view.
void BuildUnlockBarPreviewScene(engine::Scene& scene) {
    BuildUnlockPreview(scene, 1, false);
}

void BuildUnlockRevealPreviewScene(engine::Scene& scene) {
    BuildUnlockPreview(scene, 2, true);
}

void BuildEndDayPreviewScene(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    PlayedLevel(engine, 2);
    kit::UiKit ui(engine);
    engine::RectTransform& canvas = ui.Canvas(kEndDayPreviewScene);
    Sky(ui, canvas);
    auto* screen = unlocks::BuildEndDayScreen(ui, canvas);
    auto* start = engine.CreateObject("EndScreens")->AddComponent<OnFirstFrame>();
    // Day, coins and event all come before ShowEndScreen, so what the screen reads as it opens is
    // already there.
    start->action = [screen] {
        PlaceTheDay(2);
        Core::VN_Coinsystem_CoinManager::Instance()->AddCoins(1380, true);
        WinStep();
        screen->ShowEndScreen();
    };
}

}  // namespace content
