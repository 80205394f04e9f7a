/*
 * Wires four development buttons to their actions and shows a smoothed frame time. Winning and
 * losing are only requested, through callback lists that a level state must have joined, while
 * coins and saves are handled by direct calls. Listeners last from OnEnable to OnDisable, and the
 * two must name the same button and method pairs, or a listener would stay behind.
 */
#include "ui/dev/development_overlay.h"

#include <cmath>
#include <cstdio>

#include "foundation/events/coin_events.h"
#include "foundation/game_management/application_mode.h"
#include "foundation/saves/main_user_data_saver.h"
#include "platform/clock.h"
#include "platform/debug.h"
#include "platform/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace Core::UISystem {

namespace {

template <class R>
void Listen(const engine::Ref<engine::Button>& button, R* receiver, void (R::*method)(), bool on) {
    // An unassigned button is skipped, so the overlay works with only some of its buttons present.
    if (!button) {
        return;
    }
    if (on) {
        button->onClick.AddListener(receiver, method);
    } else {
        button->onClick.RemoveListener(receiver, method);
    }
}

void Ask(const engine::CallbackList<>& operation, const char* what) {
    // With no listener the request would vanish silently, so the tap leaves a warning instead.
    if (operation.empty()) {
        Debug::LogWarning(std::string("DEV: [overlay] no level state to ") + what);
        return;
    }
    operation.Invoke();
}

}  // namespace

void DevelopmentOverlay::Awake() {
    if (CurrentApplicationMode(engine()) != DevelopmentSetting::ApplicationMode::Development) {
        gameObject()->SetActive(false);
    }
}

void DevelopmentOverlay::OnEnable() {
    Listen(winButton, this, &DevelopmentOverlay::WinLevel, true);
    Listen(loseButton, this, &DevelopmentOverlay::LoseLevel, true);
    Listen(addCoinsButton, this, &DevelopmentOverlay::AddCoins, true);
    Listen(wipeSavesButton, this, &DevelopmentOverlay::WipeSaves, true);
}

void DevelopmentOverlay::OnDisable() {
    Listen(winButton, this, &DevelopmentOverlay::WinLevel, false);
    Listen(loseButton, this, &DevelopmentOverlay::LoseLevel, false);
    Listen(addCoinsButton, this, &DevelopmentOverlay::AddCoins, false);
    Listen(wipeSavesButton, this, &DevelopmentOverlay::WipeSaves, false);
}

// Real time, so a paused or sped-up game still shows what a frame costs.
void DevelopmentOverlay::Update() {
    float frame = engine::Time::unscaledDeltaTime();
    // Each frame moves the average a tenth of the way: from 0.016 a frame of 0.036 gives 0.018. An
    // average of 0 means no sample yet, and the frame is then taken whole so the figure need not
    // climb from zero.
    _average = _average > 0 ? _average + (frame - _average) * 0.1f : frame;
    _sinceRefresh += frame;
    // Only the text waits for refreshSeconds; the average takes in every frame.
    if (frameTimeText && _sinceRefresh >= refreshSeconds) {
        // Starting again from 0 drops any excess, so a long stall causes one refresh, not a burst.
        _sinceRefresh = 0;
        frameTimeText->set_text(FrameTimeText(averageFrameMilliseconds()));
    }
}

std::string DevelopmentOverlay::FrameTimeText(float milliseconds) {
    char text[32];
    // snprintf cuts the result to the buffer and terminates it; 16.67 becomes "16.7 ms".
    std::snprintf(text, sizeof text, "%.1f ms", static_cast<double>(milliseconds));
    return text;
}

void DevelopmentOverlay::WinLevel() {
    Ask(WinRequested, "win");
}

void DevelopmentOverlay::LoseLevel() {
    Ask(LoseRequested, "lose");
}

void DevelopmentOverlay::AddCoins() {
    Events::VN_Events_Coin_AddCoinEvent::Send(coinsToAdd, true);
}

void DevelopmentOverlay::WipeSaves() {
    VN_GameManagement_MainUserDataSaver::DeleteSaveFiles();
    // Nothing is reloaded here, hence the request to restart.
    Debug::Log("DEV: [overlay] saves wiped; restart the game to begin afresh");
}

}  // namespace Core::UISystem
