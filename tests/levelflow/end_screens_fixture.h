/*
 * Sets up a one-core funnel, builds the end screens by hand and drives them as a won level would.
 * A test calls UseTables() first and BuildScreens() next, then AddWinScreen() and DressDayScreen()
 * if it needs those screens. PlayedLevel() sets the saved level and its day, Win() opens the
 * controller and steps the progression, and the press helpers and Seconds() carry the series on.
 * Requests for the next level are counted in `nextLevelRequests`, which is how a test sees that
 * the queue has run out.
 */
#pragma once
// A won level's end screens on a small funnel: the win-screen controller with the unlock
// controllers and the end-of-day screen wired as a UI scene wires them (no win screen), the
// progression of "Core1" set as if its level had just been played, and the win's progression
// step as the win state sends it.

#include <string>

#include <nlohmann/json.hpp>

#include "economy/coin_manager.h"
#include "foundation/events/level_events.h"
#include "foundation/events/progression_events.h"
#include "foundation/progression/progression_manager.h"
#include "foundation/progression/requested_core.h"
#include "levelflow/days/days_data_manager.h"
#include "levelflow/days/end_day_screen.h"
#include "levelflow/end_screens/end_level_screen_controller.h"
#include "levelflow/end_screens/end_level_win_screen.h"
#include "levelflow/unlocks/unlock_items_screen.h"
#include "levelflow/unlocks/unlock_screen_controller_with_loading_data.h"
#include "levelflow/unlocks/unlock_screen_controller_without_loading.h"
#include "levels/level_data_fixture.h"
#include "platform/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "ui/bars/progress_bar.h"
#include "ui/generic_text.h"
#include "ui/widgets/ads_desk.h"

namespace levelflow_test {

namespace unlocks = BaseProject::UnlockScreenSystem;
namespace ends = BaseProject::UI::EndScreensManagement;
using BaseProject::DaySystem::UI::VN_DaySystem_UI_EndDayScreen;

// Whole frames of 1/20 s.
constexpr float kFrame = 0.05f;

// The pointers stay null until the building method that sets them has run: BuildScreens() for
// most, AddWinScreen() for `winScreen` and `ads`.
class EndScreensFixture : public test_support::LevelDataFixture {
  protected:
    // `items`: [from, howManyLevels] runs; `granted`: the levels of unlocks without loading.
    void UseTables(const std::vector<std::pair<int, int>>& items, const std::vector<int>& granted,
                   const std::vector<int>& days = {10}) {
        nlohmann::json funnel = test_support::FunnelJson({"Core1"}, days);
        // Counts on through both loops, so names never repeat: one item and one granted unlock
        // become Item0 and Granted1.
        int n = 0;
        for (auto [from, levels] : items) {
            std::string name = "Item" + std::to_string(n++);
            funnel["unlockItemsDataHolder"]["unlockItemsData"].push_back(
                {{"fillSprite", name + "Fill"},
                 {"unlockScreenData", {{"unlockSprite", name}, {"unlockText", name}}},
                 {"from", from},
                 {"howManyLevels", levels}});
        }
        for (int level : granted) {
            std::string name = "Granted" + std::to_string(n++);
            funnel["unlocksWithoutLoadingData"]["unlocksData"].push_back(
                {{"unlockLevel", level},
                 {"unlockScreenData", {{"unlockSprite", name}, {"unlockText", name}}}});
        }
        // The funnel and the requested core are set before the managers are first asked for, so
        // that whatever these read on creation is already there.
        UseFunnel(funnel);
        Core::VN_ProgressionSystem_RequestedCore::Set("Core1");
        Core::VN_ProgressionSystem_ProgressionManager::Instance();
        Core::VN_Coinsystem_CoinManager::Instance();
        Core::Events::LevelEvents::VN_Events_Level_LoadCurrentProgressionEvent::Subscribe(
            this, &EndScreensFixture::OnNextLevel);
    }
    // The event keeps a pointer to this fixture, so it must be let go here, or a level request
    // sent in a later test would reach a destroyed object. This body runs before the base class
    // takes the game down.
    ~EndScreensFixture() override {
        Core::Events::LevelEvents::VN_Events_Level_LoadCurrentProgressionEvent::Unsubscribe(
            this, &EndScreensFixture::OnNextLevel);
    }

    engine::GameObject* Rect(const std::string& name, engine::Transform* parent = nullptr) {
        return game->CreateObjectWith<engine::RectTransform>(name, parent);
    }

    // The screens, built switched off; the controller's object stays off until Win().
    void BuildScreens() {
        // Off before the component is added and left off, so the screen is enabled only when a
        // controller shows it, with its picture, button and text in place.
        engine::GameObject* screenObject = Rect("UnlockScreen");
        screenObject->SetActive(false);
        screen = screenObject->AddComponent<unlocks::VN_UnlockScreenSystem_UnlockItemsScreen>();
        screen->image = Rect("Picture", screenObject->transform())->AddComponent<engine::Image>();
        screen->button = Rect("Tap", screenObject->transform())->AddComponent<engine::Button>();
        engine::GameObject* textObject = Rect("Text", screenObject->transform());
        screen->text = textObject->AddComponent<Core::UISystem::VN_UIComponents_GenericText>();
        screen->text->plainText = textObject->AddComponent<engine::Text>();

        engine::GameObject* barObject = Rect("Bar");
        // The bar is enabled only after its fill has been added, so it never wakes with an empty
        // list.
        barObject->SetActive(false);
        bar = barObject->AddComponent<Core::UISystem::VN_UIComponents_ProgressBar>();
        Core::UISystem::VN_UIComponents_ProgressBarFillData fill;
        fill.fillImage = Rect("Fill", barObject->transform())->AddComponent<engine::Image>();
        bar->fillData.push_back(std::move(fill));
        barObject->SetActive(true);
        fillPicture = Rect("FillPicture", barObject->transform())->AddComponent<engine::Image>();

        // Both unlock controllers are children of this object and the end-level controller sits on
        // it, so the one switch in Win() wakes them together, fully wired.
        controllerObject = Rect("EndLevel");
        controllerObject->SetActive(false);
        withLoading =
            Rect("WithLoading", controllerObject->transform())
                ->AddComponent<
                    unlocks::VN_UnlockScreenSystem_UnlockScreenControllerWithLoadingData>();
        withLoading->progressBars.push_back({bar, fillPicture});
        // Both controllers share one unlock screen, so ShownPicture() and ShownText() read
        // whichever unlock is up, from either source.
        withLoading->unlockItemsScreen = screen;
        // Ten frames of kFrame.
        withLoading->delay = 0.5f;
        withLoading->pictures = Pictures();
        withoutLoading =
            Rect("WithoutLoading", controllerObject->transform())
                ->AddComponent<
                    unlocks::VN_UnlockScreenSystem_UnlockScreenControllerWithoutLoading>();
        withoutLoading->unlockItemsScreen = screen;
        withoutLoading->pictures = Pictures();
        // Made with its texts, buttons and coins unset; DressDayScreen() must fill them before a
        // test lets this screen show.
        dayScreen = Rect("DayScreen")->AddComponent<VN_DaySystem_UI_EndDayScreen>();
        dayScreen->gameObject()->SetActive(false);
        controller = controllerObject->AddComponent<ends::VN_UI_EndLevelScreenController>();
        controller->unlockScreenController = withLoading;
        controller->unlockScreenControllerWithoutLoading = withoutLoading;
        controller->endDayScreen = dayScreen;
    }

    // The real win screen first in the queue, its two buttons wired as authored.
    void AddWinScreen() {
        // Needs BuildScreens() first. The parent is still switched off, so the win screen is not
        // active in the scene while its fields are being set.
        engine::GameObject* object = Rect("WinScreen", controllerObject->transform());
        winScreen = object->AddComponent<ends::VN_UI_EndLevelWinScreen>();
        winScreen->continueButton = Rect("2X", object->transform())->AddComponent<engine::Button>();
        winScreen->noThanksButton =
            Rect("NoThanks", object->transform())->AddComponent<engine::Button>();
        // The clicks are connected by hand, as a scene would do it, so that invoking a button runs
        // the win screen's own handler.
        winScreen->continueButton->onClick.AddListener(winScreen,
                                                       &ends::VN_UI_EndLevelWinScreen::OnClick2X);
        winScreen->noThanksButton->onClick.AddListener(
            winScreen, &ends::VN_UI_EndLevelWinScreen::OnClickNoThanks);
        winScreen->CoinCounter = Rect("Counter", object->transform())->AddComponent<engine::Text>();
        controller->endLevelWinScreen = winScreen;
        // The advertisement desk is made only here, so a test that reads `ads` has to call
        // AddWinScreen().
        ads = game->CreateObject("Ads")->AddComponent<widget_test::AdsDesk>();
    }
    // The win screen's 2X or no thanks (its interstitial finished), its coins flown.
    void PassWinScreen(bool watch2X) {
        (watch2X ? winScreen->continueButton : winScreen->noThanksButton)->onClick.Invoke();
        // Called after a 2X too, when no interstitial has been shown, so the desk has to accept a
        // finish with nothing open.
        ads->FinishInterstitial();
        // Sixty frames, enough for the coins to land and for the queue to bring up its next
        // screen.
        Seconds(3);
    }
    // The end-of-day screen's pieces: its counter, bonus label, title, buttons and three coins.
    void DressDayScreen() {
        // Needs the day screen from BuildScreens(). No click is connected to its two buttons here,
        // unlike those of the win screen, so the screen must connect them itself.
        engine::Transform* parent = dayScreen->transform();
        auto text = [&](const char* name) {
            return Rect(name, parent)->AddComponent<engine::Text>();
        };
        dayScreen->CoinCounter = text("Counter");
        dayScreen->NumberOfCoinsLabel = text("Bonus");
        dayScreen->Title = text("Title");
        dayScreen->continueButton = Rect("Claim", parent)->AddComponent<engine::Button>();
        dayScreen->noThanksButton = Rect("NoThanks", parent)->AddComponent<engine::Button>();
        dayScreen->CoinsDestination = Rect("CounterIcon", parent);
        engine::GameObject* coins = Rect("Coins", Rect("CoinsStart", parent)->transform());
        for (int i = 0; i < 3; ++i) {
            // Each coin starts hidden, so a test that finds it on knows that the claim launched
            // it.
            Rect("Coin", coins->transform())->SetActive(false);
        }
        dayScreen->Coins = coins;
    }

    // Pictures named after what they show, so a test reads which one is up.
    static unlocks::UnlockPictures Pictures() {
        // Makes a sprite for whatever name it is asked for, so no lookup fails and "Item0" in the
        // tables reads back as "Item0" on the screen.
        return [](const std::string& name) { return engine::Sprite::Make(name, {1, 1}); };
    }

    // The level `level` of Core1 has just been played, and its day placed at its start.
    static void PlayedLevel(int level) {
        // Both calls must get the same level: the step in Win() moves on from the saved one, while
        // the days manager is placed by its own Init().
        Core::VN_ProgressionSystem_ProgressionManager::SaveProgressionForCore("Core1", level);
        BaseProject::DaySystem::VN_DaySystem_DaysDataManager::Instance()->Init(level);
    }
    // As the win state does: the win screen opens, then the progression steps.
    void Win() {
        // The order counts: after PlayedLevel(2) the controller wakes while the progression is
        // still 2, and only then does the event move it to 3.
        controllerObject->SetActive(true);
        Core::Events::ProgressionEvents::VN_Events_Progression_ProgressionEvent::Send();
    }
    void Seconds(float seconds) {
        // Adding a half rounds to the nearest whole frame; plain truncation could lose one when
        // the float division comes out just under a whole number.
        for (int i = static_cast<int>(seconds / kFrame + 0.5f); i > 0; --i) {
            game->Step(kFrame);
        }
    }
    // Invokes the click directly and not through pointer input, so it does not prove that a finger
    // could reach the button.
    void TapUnlockScreen() { screen->button->onClick.Invoke(); }
    std::string ShownPicture() const {
        // Empty when no picture has been set yet, so a test can compare without checking for null.
        return screen->image->sprite() ? screen->image->sprite()->name : "";
    }
    std::string ShownText() const { return screen->text->GetContext(); }

    // Only counts, and nothing resets it within a test; a test with several wins compares
    // differences.
    void OnNextLevel() { ++nextLevelRequests; }

    unlocks::VN_UnlockScreenSystem_UnlockItemsScreen* screen = nullptr;
    Core::UISystem::VN_UIComponents_ProgressBar* bar = nullptr;
    engine::Image* fillPicture = nullptr;
    engine::GameObject* controllerObject = nullptr;
    unlocks::VN_UnlockScreenSystem_UnlockScreenControllerWithLoadingData* withLoading = nullptr;
    unlocks::VN_UnlockScreenSystem_UnlockScreenControllerWithoutLoading* withoutLoading = nullptr;
    VN_DaySystem_UI_EndDayScreen* dayScreen = nullptr;
    ends::VN_UI_EndLevelScreenController* controller = nullptr;
    ends::VN_UI_EndLevelWinScreen* winScreen = nullptr;
    widget_test::AdsDesk* ads = nullptr;
    int nextLevelRequests = 0;
};

}  // namespace levelflow_test
