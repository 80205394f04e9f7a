/*
 * Presents the reward, takes the player's choice and pays out. Init fills the screen; a claim
 * reaches Get2XGold through the rewarded ad and then joins the decline path in OnClickNoThanks.
 * From there the path is an interstitial if one is due, FlyingCoinsCode, and OnClickReload, which
 * hands control back to the queue. NumberOfCoinsToAdd carries the reward along this path, and the
 * static EndDayRvHasShown tells it whether a rewarded ad was already watched.
 */
#include "levelflow/end_screens/end_level_win_screen.h"

#include <algorithm>
#include <string>

#include "economy/coin_manager.h"
#include "feedback/audio_manager.h"
#include "feedback/sound.h"
#include "foundation/events/ad_events.h"
#include "levelflow/end_screens/coin_flight.h"
#include "levelflow/end_screens/end_actions.h"
#include "levelflow/end_screens/end_screen_processor.h"
#include "levelflow/end_screens/stars_ui.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/render/animator.h"
#include "platform/transform.h"
#include "platform/tween/sequence.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tween_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"
#include "ui/level_context.h"

namespace BaseProject::UI::EndScreensManagement {

namespace {

using ::Core::VN_Audio_Manager;
using ::Core::VN_Coinsystem_CoinManager;

constexpr float kConfettiSoundAfter = 1.0f;

// Does nothing without an audio manager, so a missing one never stops a click handler.
void PlaySoundIfAudio(::Core::Sound sound) {
    if (!VN_Audio_Manager::IsNull()) {
        VN_Audio_Manager::Instance()->PlaySound(sound);
    }
}

void SetInteractable(const engine::Ref<engine::Button>& button, bool value) {
    if (button) {
        button->set_interactable(value);
    }
}

void ShowNumber(const engine::Ref<engine::TextGraphic>& label, std::int32_t value) {
    if (label) {
        label->set_text(std::to_string(value));
    }
}

// The counter reads as the HUD's money does, with whole numbers and no separators.
std::string Money(int value) {
    return "$" + std::to_string(value);
}

}  // namespace

void VN_UI_EndLevelWinScreen::Init(StarsUiData starsUiData, std::int32_t NumberOfCoins) {
    ::Core::Events::AdEvents::VN_Events_Ads_ImpressionEvent::Send(
        kClaimLocation, ::Core::UISystem::RegularMissionCounter());
    if (EndLevelCanvas) {
        EndLevelCanvas->SetActive(true);
    }
    if (CoinsDestination) {
        CoinsDestination->SetActive(false);
    }
    // The count becomes part of an animation name below, so it has to stay within the three that
    // are used: 0 plays "1stars_EndGame" and 5 plays "3stars_EndGame".
    starsUiData.NumberOfStars = std::clamp(starsUiData.NumberOfStars, 1, 3);
    NumberOfCurrentCoins = VN_Coinsystem_CoinManager::Instance()->TotalCoins();
    if (CoinCounter) {
        CoinCounter->set_text(Money(NumberOfCurrentCoins));
    }
    if (starsUI && EndLevelUiAnimator) {
        EndLevelUiAnimator->Play(std::to_string(starsUiData.NumberOfStars) + "stars_EndGame");
    }
    NumberOfCoinsToAdd = NumberOfCoins;
    ShowNumber(NumberOfCoinsLabel, NumberOfCoinsToAdd);
    // The last run left both buttons disabled; a screen opened again needs them back.
    SetInteractable(continueButton, true);
    SetInteractable(noThanksButton, true);

    ShowDestinationNextFrame(*this, CoinsDestination);
    if (starsUI) {
        starsUI->SetTheStars(starsUiData);
    }
    // The callback captures nothing, so it uses no member of this screen when it fires a second
    // later. The target marks the delayed call as belonging to the screen.
    engine()
        .Subsystem<engine::TweenManager>()
        .DelayedCall(
            kConfettiSoundAfter, [] { PlaySoundIfAudio(::Core::Sound::SuccessConfetti); }, true)
        .SetTarget(this);
}

void VN_UI_EndLevelWinScreen::ConnectEndAction(VN_UI_EndAction action) {
    ConnectOnce(_onClickEvent, std::move(action));
}

// Nothing is paid here: Get2XGold is handed over as the ad event's callback, and the coins are
// added only when that runs.
void VN_UI_EndLevelWinScreen::OnClick2X() {
    PlaySoundIfAudio(::Core::Sound::GeneralButton);
    ::Core::Events::AdEvents::VN_Events_Ads_ShowAndLoadRewardedVideoEvent::Send(
        [this] { Get2XGold(); }, kClaimLocation, ::Core::UISystem::RegularMissionCounter(), {}, {});
}

void VN_UI_EndLevelWinScreen::Get2XGold() {
    // Set before OnClickNoThanks is called below, which reads it and then skips the interstitial.
    EndScreenProcessor::EndDayRvHasShown = true;
    SetInteractable(continueButton, false);
    // Adds the second share before the number is doubled. With a reward of 40, the first 40 are
    // already in the coin manager, 40 more are added and the label shows 80; adding after the
    // doubling would pay 120.
    VN_Coinsystem_CoinManager::Instance()->AddCoins(NumberOfCoinsToAdd, false);
    NumberOfCoinsToAdd *= 2;
    ShowNumber(NumberOfCoinsLabel, NumberOfCoinsToAdd);
    OnClickNoThanks();
}

void VN_UI_EndLevelWinScreen::OnClickNoThanks() {
    // Both buttons go off before the ad or the flight starts, so a second tap cannot start another
    // payout.
    SetInteractable(continueButton, false);
    SetInteractable(noThanksButton, false);
    // The end actions run as the flight's own callback, so the next screen is not asked for
    // directly from the click.
    auto flyThenGoOn = [this] { FlyingCoinsCode([this] { OnClickReload(); }); };
    if (!EndScreenProcessor::EndDayRvHasShown) {
        ::Core::Events::AdEvents::VN_Events_Ads_LoadAndShowInterstitial::Send(kNoThanksInterstitial,
                                                                              flyThenGoOn);
    } else {
        flyThenGoOn();
    }
}

void VN_UI_EndLevelWinScreen::OnClick3X() {
    SetInteractable(continueButton, false);
    NumberOfCoinsToAdd *= 3;
    ShowNumber(NumberOfCoinsLabel, NumberOfCoinsToAdd);
    OnClickNoThanks();
}

void VN_UI_EndLevelWinScreen::FlyingCoinsCode(std::function<void()> action) {
    CoinFlight flight;
    flight.coins = Coins.get();
    flight.destination = CoinsDestination.get();
    flight.counter = CoinCounter.get();
    // With 250 coins banked and a reward of 40, the flight starts from 250 with an amount of 40,
    // or 80 after a double claim.
    flight.from = NumberOfCurrentCoins;
    flight.amount = NumberOfCoinsToAdd;
    // The same format as in Init, so the counter keeps its look when the flight takes it over.
    flight.format = Money;
    FlyCoins(*this, flight, std::move(action));
    // Banked now, while the coins are still in the air: leaving the screen cannot lose them.
    VN_Coinsystem_CoinManager::Instance()->SaveCoins();
}

void VN_UI_EndLevelWinScreen::OnClickReload() {
    // The list is kept after the run. The same queue connects again next time with the same owner,
    // and ConnectOnce then leaves the single entry in place.
    RunEndActions(_onClickEvent);
}

}  // namespace BaseProject::UI::EndScreensManagement
