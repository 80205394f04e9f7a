/*
 * Shows a random coloured text and fades it in and out. Play picks the entry and writes it to the
 * text graphic with zero alpha; the ShowAndHide routine then changes only the alpha, step by step.
 * Play starts that routine only when none is running, so a single routine drives the fade.
 */
#include "feedback/feedback_system/feedback_text.h"

#include <cmath>
#include <memory>

#include "platform/debug.h"
#include "platform/engine.h"
#include "platform/ui/text.h"

namespace Core::FeedbackSystem {

bool VN_FeedbackSystem_FeedBackText::isShowing() const {
    return engine().routines().IsRunning(_showAndHideRoutine);
}

void VN_FeedbackSystem_FeedBackText::Play() {
    float now = engine().clock().time;
    // The first play passes because _lastTime starts at minus infinity. Dropped plays do not move
    // _lastTime: of calls at 0, 0.06 and 0.12 seconds, the first and the third count.
    if (std::fabs(now - _lastTime) < kDebounceSeconds) {
        return;
    }
    // Noted before the check below, so calls that fail are also held to the debounce and do not
    // log each time.
    _lastTime = now;
    if (feedback.feedBackPool.empty() || !text) {
        Debug::LogError("Feedback: [" + gameObject()->name() + "] has no text or no texts to show");
        return;
    }
    int pick = engine().random().Range(0, static_cast<int>(feedback.feedBackPool.size()));
    const VN_FeedbackSystem_FeedbackData& entry =
        feedback.feedBackPool[static_cast<std::size_t>(pick)];
    // The entry's own alpha is not used: the fade starts at 0 and rises to 1.
    text->set_color({entry.color.r, entry.color.g, entry.color.b, 0});
    text->set_text(entry.feedback);
    if (!isShowing()) {
        _showAndHideRoutine = StartRoutine(ShowAndHide());
    }
}

// Stepped by real time: the fade looks the same at any time scale, and a paused game (scale
// 0) cannot turn the speed-up ratio into a division by zero.
engine::RoutineStep VN_FeedbackSystem_FeedBackText::ShowAndHide() {
    enum class Phase { In, Hold, Out };
    // The step function returns between steps, so the phase has to live outside a single call;
    // copies of the function share it.
    auto phase = std::make_shared<Phase>(Phase::In);
    return [this, phase]() -> engine::Wait {
        engine::TextGraphic* shown = text.get();
        if (!shown) {
            return engine::Wait::Done();
        }
        // Read afresh at each step, so a colour set by a play in between is kept.
        engine::Color c = shown->color();
        float step = kFadeRate * engine().clock().unscaledDeltaTime;
        switch (*phase) {
            case Phase::In:
                if (c.a < 1) {
                    // Clamped because steps seldom land on 1: frames of 0.1 seconds give 0.4, 0.8
                    // and then 1 instead of 1.2. The step after that begins the hold.
                    c.a = std::fmin(c.a + step, 1.0f);
                    shown->set_color(c);
                    return engine::Wait::NextFrame();
                }
                *phase = Phase::Hold;
                return engine::Wait::RealSeconds(kHoldSeconds);
            case Phase::Hold:
                *phase = Phase::Out;
                // The step that ends the hold also makes the first cut in alpha.
                [[fallthrough]];
            case Phase::Out:
                if (c.a > 0) {
                    c.a = std::fmax(c.a - step, 0.0f);
                    shown->set_color(c);
                    return engine::Wait::NextFrame();
                }
                _showAndHideRoutine = {};
                return engine::Wait::Done();
        }
        return engine::Wait::Done();
    };
}

}  // namespace Core::FeedbackSystem
