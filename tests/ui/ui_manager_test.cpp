// The UI manager: what it gathers at set-up, screen switches by code, and elements shown,
// hidden, switched and found by id, directly and through the UI events.
#include <string>
#include <vector>

#include "foundation/events/ui_events.h"
#include "platform/log.h"
#include "ui/element_fixture.h"
#include "ui/ui_manager.h"
#include "ui/ui_screen.h"

namespace {

using Core::UISystem::ScreenCode;
using Core::UISystem::VN_UISystem_UIElement;
using Core::UISystem::VN_UISystem_UIManager;
using Core::UISystem::VN_UISystem_UIScreen;
using namespace Core::Events::UIEvents;

// Counts how often it was set as the open screen.
class CountingScreen : public VN_UISystem_UIScreen {
  public:
    int sets = 0;
    void OnScreenSet() override { ++sets; }
};

// A canvas with two gameplay screens, two win screens (switched off), a start screen and a
// generic one, two coin counters sharing an id and a switched-off notice; the manager on the
// canvas, added last, as a UI scene is authored.
class UiManagerTest : public ui_system_test::ElementFixture {
  protected:
    UiManagerTest() {
        // The order of creation is the order in the hierarchy, which the tests rely on for the
        // gathered lists and for what counts as the first match.
        gameplay = {Screen("gameplay A", ScreenCode::GamePlay, true),
                    Screen("gameplay B", ScreenCode::GamePlay, true)};
        win = {Screen("win A", ScreenCode::LevelEndWin, false),
               Screen("win B", ScreenCode::LevelEndWin, false)};
        start = Screen("start", ScreenCode::Start, false);
        generic = Screen("generic", ScreenCode::Generic, true);
        // The counters hang under the two gameplay screens, which stand before the notice in the
        // hierarchy, so the manager lists them first and the notice third.
        coins = {MakeElement("coins", gameplay[0]->transform()),
                 MakeElement("coins", gameplay[1]->transform())};
        notice = MakeElement("notice");
        notice->gameObject()->SetActive(false);
        // Adding the manager runs its set-up at once, so everything it should gather must exist by
        // now. The tests read its lists without running a frame.
        manager = ui.canvas->gameObject()->AddComponent<VN_UISystem_UIManager>();
    }

    CountingScreen* Screen(const std::string& name, ScreenCode code, bool active) {
        auto* screen = MakePanel(name)->AddComponent<CountingScreen>();
        screen->screenCode = code;
        screen->gameObject()->SetActive(active);
        return screen;
    }
    // Reads the object's own switch, whatever the state of its parents.
    static bool Active(const engine::Component* c) { return c->gameObject()->activeSelf(); }

    std::vector<CountingScreen*> gameplay, win;
    CountingScreen* start;
    CountingScreen* generic;
    std::vector<VN_UISystem_UIElement*> coins;
    VN_UISystem_UIElement* notice;
    VN_UISystem_UIManager* manager;
};

TEST_F(UiManagerTest, SetUpGathersEveryScreenAndElementAndTheFirstFrameOpensTheStartScreen) {
    std::vector<VN_UISystem_UIScreen*> screens;
    for (const auto& s : manager->uiScreens) {
        screens.push_back(s.get());
    }
    EXPECT_EQ(screens, (std::vector<VN_UISystem_UIScreen*>{gameplay[0], gameplay[1], win[0], win[1],
                                                           start, generic}))
        << "active or not, in hierarchy order";
    // Both counters are kept although they share an id, and the notice is kept although it is
    // switched off.
    ASSERT_EQ(manager->uiElements.size(), 3u);
    EXPECT_EQ(manager->uiElements[2], notice);
    EXPECT_EQ(manager->CurrentScreen(), ScreenCode::Start) << "set up as its start screen";
    EXPECT_EQ(VN_UISystem_UIManager::Instance(), manager);

    // Set-up has already made Start the current code, but the screen object was authored switched
    // off; the first frame is what opens it.
    game.Step(kFrame);
    EXPECT_TRUE(Active(start));
    EXPECT_EQ(start->sets, 1) << "closed and opened again";
    EXPECT_TRUE(Active(gameplay[0]) && Active(gameplay[1]) && !Active(win[0]))
        << "the other codes stay as authored";
}

TEST_F(UiManagerTest, SwitchingClosesTheOldCodesScreensAndOpensTheNewOnesOnce) {
    manager->SetScreen(ScreenCode::GamePlay);
    EXPECT_FALSE(Active(start));
    // Every screen with the old code is closed and every screen with the new one opened, so both
    // gameplay screens go off and both win screens come on.
    manager->SetScreen(ScreenCode::LevelEndWin);
    EXPECT_EQ(manager->CurrentScreen(), ScreenCode::LevelEndWin);
    for (CountingScreen* s : gameplay) {
        EXPECT_FALSE(Active(s)) << s->gameObject()->name();
    }
    for (CountingScreen* s : win) {
        EXPECT_TRUE(Active(s)) << s->gameObject()->name();
        EXPECT_EQ(s->sets, 1) << s->gameObject()->name();
    }
    EXPECT_TRUE(Active(generic)) << "neither the old nor the new code";
    EXPECT_EQ(generic->sets, 0);

    manager->SetScreen(ScreenCode::LevelEndWin);
    EXPECT_TRUE(Active(win[0]) && Active(win[1]));
    // One call for the first switch and one for the repeat: asking for the current code is not
    // skipped.
    EXPECT_EQ(win[0]->sets, 2) << "the current code again closes and reopens";
}

TEST_F(UiManagerTest, ACodeNoScreenCarriesStillBecomesCurrentAndIsReportedWhenLookedUp) {
    // Must exist before the calls below, as it gathers the lines logged while it is alive.
    engine::log::Capture log;
    manager->SetScreen(ScreenCode::GamePlay);
    manager->SetScreen(ScreenCode::LevelEndFail);
    EXPECT_EQ(manager->CurrentScreen(), ScreenCode::LevelEndFail);
    EXPECT_FALSE(Active(gameplay[0])) << "the old code's screens still close";
    // Checked before the lookup, since switching to an unused code is silent while looking it up
    // is what logs the message.
    EXPECT_EQ(log.Count(engine::log::Level::Error), 0);

    EXPECT_EQ(manager->GetScreen(ScreenCode::LevelEndFail), nullptr);
    EXPECT_TRUE(log.Contains("Can't find screen with id : LevelEndFail"));
    // Both win screens are switched off at this point, so the lookup does not depend on a screen
    // being open.
    EXPECT_EQ(manager->GetScreen(ScreenCode::LevelEndWin), win[0]) << "the first with the code";
}

TEST_F(UiManagerTest, ElementsByIdThroughTheEvents) {
    VN_Events_ShowUIItemEvent::Send("coins");
    // The flag changes as soon as the event is sent, before any frame runs.
    EXPECT_TRUE(coins[0]->showing && coins[1]->showing) << "every element with the id";
    EXPECT_FALSE(notice->showing);

    // Switching by id stops at the first match, unlike showing and hiding, which reach both
    // counters. It acts on the object itself and leaves the other counter on.
    VN_Events_UI_SetActiveUIElementEvent::Send("coins", false);
    EXPECT_FALSE(coins[0]->gameObject()->activeSelf());
    EXPECT_TRUE(coins[1]->gameObject()->activeSelf()) << "only the first";

    VN_Events_HideUIItemEvent::Send("coins");
    // The first counter is already switched off, yet hiding still clears its flag.
    EXPECT_FALSE(coins[0]->showing || coins[1]->showing);
    // Hiding clears the flag at once, but the object is switched off in the following update, so a
    // frame is needed before the next check.
    game.Step(kFrame);
    EXPECT_FALSE(coins[1]->gameObject()->activeSelf()) << "no animations: off at the update";

    // The event carries its answer back in the returned value. The notice is found even though it
    // is inactive, and for a shared id the first element wins.
    EXPECT_EQ(VN_Events_GetUIElement::Send("notice").uiElement, notice);
    EXPECT_EQ(VN_Events_GetUIElement::Send("coins").uiElement, coins[0]);

    // The event has two forms. Sent with a time it reaches no handler, so the code stays at Start,
    // and the plain form that follows does switch.
    VN_Events_UI_SetScreenEvent::Send(ScreenCode::GamePlay, 0.5f);
    EXPECT_EQ(manager->CurrentScreen(), ScreenCode::Start) << "no handler takes the timed form";
    VN_Events_UI_SetScreenEvent::Send(ScreenCode::GamePlay);
    EXPECT_EQ(manager->CurrentScreen(), ScreenCode::GamePlay);
}

TEST_F(UiManagerTest, AnIdNoElementCarriesIsReportedAndChangesNothing) {
    engine::log::Capture log;
    const std::string error = "Can't find ui element with id : Coins";
    EXPECT_EQ(manager->GetUIElement("Coins"), nullptr) << "ids compare exactly";
    EXPECT_TRUE(manager->GetUIElements("Coins").empty());
    manager->ShowUIElement("Coins");
    manager->HideUIElement("Coins");
    manager->SetActiveUIElement("Coins", false);
    EXPECT_EQ(VN_Events_GetUIElement::Send("Coins").uiElement, nullptr);
    // Six calls above use the unknown id: two lookups, show, hide, set active and the event. Each
    // has to log exactly one line.
    int reported = 0;
    for (const engine::log::Line& line : log.lines()) {
        // The comparison is true or false and adds 1 or 0, so a line counts just when both its
        // level and its whole text match.
        reported += line.level == engine::log::Level::Error && line.text == error;
    }
    EXPECT_EQ(reported, 6);
    EXPECT_FALSE(coins[0]->showing || coins[1]->showing);
    EXPECT_TRUE(coins[0]->gameObject()->activeSelf());
}

TEST_F(UiManagerTest, ADisabledManagerHearsNoEvents) {
    // Disabling takes the manager off the events, so sending them changes neither the screen nor
    // the element. Enabling it again must bring the handlers back.
    manager->set_enabled(false);
    VN_Events_UI_SetScreenEvent::Send(ScreenCode::GamePlay);
    VN_Events_ShowUIItemEvent::Send("notice");
    EXPECT_EQ(manager->CurrentScreen(), ScreenCode::Start);
    EXPECT_FALSE(notice->showing);
    manager->set_enabled(true);
    VN_Events_ShowUIItemEvent::Send("notice");
    EXPECT_TRUE(notice->showing);
}

}  // namespace
