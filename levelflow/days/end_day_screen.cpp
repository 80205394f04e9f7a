/*
 * Runs the end-of-day screen from opening to leaving. Opening saves the coins, notes the total and
 * wires the buttons. Collecting hands ShowCoins to the rewarded ad as a callback, which starts the
 * coin flight and pays the bonus; the end actions run when the flight is done. Declining leads to
 * the same end actions. The noted total is what the flight counts up from, so it has to be read
 * before the bonus is added.
 */
#include "levelflow/days/end_day_screen.h"

#include <string>

#include "economy/coin_manager.h"
#include "feedback/audio_manager.h"
#include "feedback/sound.h"
#include "foundation/events/ad_events.h"
#include "foundation/progression/progression_helper.h"
#include "foundation/saves/save_group.h"
#include "levelflow/days/days_data_manager.h"
#include "levelflow/end_screens/coin_flight.h"
#include "levelflow/end_screens/end_actions.h"
#include "levelflow/end_screens/end_screen_processor.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "ui/level_context.h"

namespace BaseProject::DaySystem::UI {

namespace {

using BaseProject::UI::EndScreensManagement::EndScreenProcessor;
using ::Core::VN_Coinsystem_CoinManager;
namespace AdEvents = ::Core::Events::AdEvents;

std::string TitleFor(int day) {
    std::string title = VN_DaySystem_UI_EndDayScreen::kTitleFormat;
    // The 3 is the length of {0}. If the format lost that placeholder, find would return npos and
    // replace would throw.
    title.replace(title.find("{0}"), 3, std::to_string(day));
    return title;
}

}  // namespace

void VN_DaySystem_UI_EndDayScreen::ShowEndScreen() {
    int level = ProgressionSystem::VN_ProgressionSystem_ProgressionHelper::CurrentCoreProgression();
    // The cache still describes the level just won, not the one the progression now names.
    Init(VN_DaySystem_DaysDataManager::Instance()->GetDaysData(level).dayIndex);
    gameObject()->SetActive(true);
}

void VN_DaySystem_UI_EndDayScreen::Init(int day) {
    AdEvents::VN_Events_Ads_ImpressionEvent::Send(kClaimLocation,
                                                  ::Core::UISystem::RegularMissionCounter());
    dayNumber = day;
    // Hidden here and shown again by the next-frame call below; both steps accept an unset
    // destination.
    if (CoinsDestination) {
        CoinsDestination->SetActive(false);
    }
    VN_Coinsystem_CoinManager& coins = *VN_Coinsystem_CoinManager::Instance();
    coins.SaveCoins();
    NumberOfCurrentCoins = coins.TotalCoins();
    if (CoinCounter) {
        CoinCounter->set_text(std::to_string(NumberOfCurrentCoins));
    }
    if (NumberOfCoinsLabel) {
        NumberOfCoinsLabel->set_text(std::to_string(NumberOfCoinsToAdd));
    }
    if (continueButton) {
        // Removing before adding keeps a single listener however often the screen is opened; a
        // second one would request two ads for one click.
        continueButton->onClick.RemoveListener(this,
                                               &VN_DaySystem_UI_EndDayScreen::OnCollectDayEndBonus);
        continueButton->onClick.AddListener(this,
                                            &VN_DaySystem_UI_EndDayScreen::OnCollectDayEndBonus);
    }
    if (noThanksButton) {
        noThanksButton->onClick.RemoveListener(this,
                                               &VN_DaySystem_UI_EndDayScreen::OnClickNoThanks);
        noThanksButton->onClick.AddListener(this, &VN_DaySystem_UI_EndDayScreen::OnClickNoThanks);
    }
    // An earlier showing may have left the buttons disabled, as both ways out turn them off.
    SetButtonsInteractable(true);
    BaseProject::UI::EndScreensManagement::ShowDestinationNextFrame(*this, CoinsDestination);
    if (Title) {
        Title->set_text(TitleFor(dayNumber));
    }
    if (!::Core::VN_Audio_Manager::IsNull()) {
        ::Core::VN_Audio_Manager::Instance()->PlaySound(::Core::Sound::UiEndLevelScreenHartsBar);
    }
}

void VN_DaySystem_UI_EndDayScreen::OnCollectDayEndBonus() {
    if (!::Core::VN_Audio_Manager::IsNull()) {
        ::Core::VN_Audio_Manager::Instance()->PlaySound(::Core::Sound::GeneralButton);
    }
    // The ad's records and the bonus it pays (granted inside this call) reach the disk as one.
    ::Core::SaveGroup together;
    // The buttons stay active until ShowCoins runs, so the player can still decline if the ad pays
    // nothing.
    AdEvents::VN_Events_Ads_ShowAndLoadRewardedVideoEvent::Send(
        [this] { ShowCoins(); }, kClaimLocation, ::Core::UISystem::RegularMissionCounter(), {}, {});
}

void VN_DaySystem_UI_EndDayScreen::ShowCoins() {
    EndScreenProcessor::EndDayRvHasShown = true;
    // Off before the flight starts, so a second click cannot pay the bonus again while the coins
    // are in the air.
    SetButtonsInteractable(false);
    FlyingCoinsCode([this] { OnClickReload(); });
}

void VN_DaySystem_UI_EndDayScreen::OnClickNoThanks() {
    // Off first, so a second click cannot ask for the end actions again while the interstitial is
    // up.
    SetButtonsInteractable(false);
    if (EndScreenProcessor::EndDayRvHasShown) {
        OnClickReload();
        return;
    }
    AdEvents::VN_Events_Ads_LoadAndShowInterstitial::Send(kNoThanksInterstitial,
                                                          [this] { OnClickReload(); });
}

void VN_DaySystem_UI_EndDayScreen::FlyingCoinsCode(std::function<void()> action) {
    BaseProject::UI::EndScreensManagement::CoinFlight flight;
    flight.coins = Coins.get();
    flight.destination = CoinsDestination.get();
    flight.counter = CoinCounter.get();
    flight.from = NumberOfCurrentCoins;
    flight.amount = NumberOfCoinsToAdd;
    flight.startAtCoinsParent = true;
    BaseProject::UI::EndScreensManagement::FlyCoins(*this, flight, std::move(action));
    // Paid now and not from the action: the flight's tweens die with the screen, and the bonus
    // must not depend on them. With the default 250, a counter starting at 1000 runs to 1250.
    VN_Coinsystem_CoinManager::Instance()->AddCoins(NumberOfCoinsToAdd, true);
}

void VN_DaySystem_UI_EndDayScreen::OnClickReload() {
    BaseProject::UI::EndScreensManagement::RunEndActions(_onClickEvent);
}

void VN_DaySystem_UI_EndDayScreen::ConnectEndAction(
    BaseProject::UI::EndScreensManagement::VN_UI_EndAction action) {
    BaseProject::UI::EndScreensManagement::ConnectOnce(_onClickEvent, std::move(action));
}

void VN_DaySystem_UI_EndDayScreen::SetButtonsInteractable(bool value) {
    for (engine::Button* button : {continueButton.get(), noThanksButton.get()}) {
        if (button) {
            button->set_interactable(value);
        }
    }
}

}  // namespace BaseProject::DaySystem::UI
