/*
 * Shows a text on request and lets a countdown routine hide it again. A Show may come before
 * Start, and _showing then keeps Start from hiding it.
 */
#include "economy/not_enough_text_controller.h"

#include "platform/game_object.h"

engine::TextGraphic* NotEnoughTextController::Text() {
    // _looked also remembers a search that found nothing, so it is not repeated on later calls.
    if (!_looked) {
        _text = gameObject()->GetComponent<engine::TextGraphic>();
        _looked = true;
    }
    return _text.get();
}

void NotEnoughTextController::SubscribeEvents() {
    NotEnoughAction.AddListener(this, &NotEnoughTextController::Show);
}

void NotEnoughTextController::UnsubscribeEvents() {
    NotEnoughAction.RemoveListener(this, &NotEnoughTextController::Show);
}

void NotEnoughTextController::Start() {
    if (!_showing) {
        Hide();
    }
}

void NotEnoughTextController::OnDisable() {
    VN_EventSystem_EventListener::OnDisable();
    Hide();
}

void NotEnoughTextController::Hide() {
    _showing = false;
    if (engine::TextGraphic* text = Text()) {
        text->set_enabled(false);
    }
}

void NotEnoughTextController::Show() {
    if (engine::TextGraphic* text = Text()) {
        text->set_enabled(true);
    }
    _showing = true;
    // Without this the older countdown would cut the newer one short: with a duration of 1, Shows
    // at 0 and 0.6 would end at 1.0 instead of 1.6.
    StopRoutine(_countdown);
    bool waited = false;
    _countdown = StartRoutine([this, waited]() mutable {
        // The first call only waits; the second, after the delay, hides the text.
        if (!waited) {
            waited = true;
            return engine::Wait::RealSeconds(showDuration);
        }
        Hide();
        return engine::Wait::Done();
    });
}
