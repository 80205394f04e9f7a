/*
 * Covers and uncovers the screen by moving one level, current, which SetCurrent turns into the
 * image's alpha and the animator's float. DoFade runs three phases as one routine: fade to 0, the
 * caller's work, fade to 1. A fade is a routine step that starts a tagged tween on its first call
 * and finishes it on the next, while the tween writes current back through its update callback.
 * The tag comes from the object's instance id, so a new fade finds and stops the one before it.
 */
#include "ui/fader.h"

#include <memory>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/render/animator.h"
#include "platform/tween/tween_manager.h"
#include "platform/ui/image.h"

namespace Core {

int Fader::FadeDuration() {
    static const int id = engine::Animator::StringToHash("FadeDuration");
    return id;
}

void Fader::SetUpInstance() {
    fadeImage = gameObject()->GetComponentInChildren<engine::Image>(true);
    SetCurrent();
}

std::string Fader::TweenID() const {
    return std::to_string(gameObject()->GetInstanceID());
}

void Fader::SetCurrent() {
    if (engine::Image* image = fadeImage.get()) {
        engine::Color color = image->color();
        // The level counts uncovered and alpha counts covered: current 0.25 gives alpha 0.75.
        color.a = 1 - current;
        image->set_color(color);
        // Uncovered, the image stops catching the pointer and costs no draw.
        image->set_enabled(current < 1);
    }
    if (auto* animator = gameObject()->GetComponent<engine::Animator>()) {
        animator->SetFloat(FadeDuration(), current);
    }
}

void Fader::FadeColorController(engine::Color desiredFadeColor) {
    if (engine::Image* image = fadeImage.get()) {
        desiredFadeColor.a = image->color().a;
        image->set_color(desiredFadeColor);
    }
}

engine::Tween Fader::DoFloat(float current, float target, float duration,
                             const std::string& tweenID, std::function<void(float)> onUpdateFloat,
                             const engine::Object* owner) {
    // The tween reads and writes this number after DoFloat has returned, so the callbacks hold it
    // through a shared pointer.
    auto value = std::make_shared<float>(current);
    auto report = [value, onUpdateFloat] { onUpdateFloat(*value); };
    return engine::Engine::Current()
        .Subsystem<engine::TweenManager>()
        .To([value] { return *value; }, [value](float v) { *value = v; }, target, duration, owner)
        .SetTag(tweenID)
        .OnUpdate(report)
        .OnComplete(report);
}

engine::RoutineStep Fader::DoFadeRoutine(float target, float duration) {
    engine::Ref<Fader> self(this);
    bool started = false;
    engine::Tween tween;
    return [self, target, duration, started, tween]() mutable {
        Fader* fader = self.get();
        if (started || !fader) {
            // Only this change's tween: a later change may have replaced it meanwhile.
            if (tween.IsActive()) {
                tween.Complete(true);
            }
            return engine::Wait::Done();
        }
        started = true;
        // Stopping the old tween before current is read makes the new one start from what the
        // screen shows: stopped at 0.4, a fade to 1 runs on from 0.4 without a jump.
        fader->engine().Subsystem<engine::TweenManager>().KillByTag(fader->TweenID());
        tween = DoFloat(
            fader->current, target, duration, fader->TweenID(),
            [self](float level) {
                if (Fader* f = self.get()) {
                    f->current = level;
                    f->SetCurrent();
                }
            },
            fader);
        return engine::Wait::Seconds(duration);
    };
}

void Fader::StartFadeRoutine(float target, float duration) {
    StartRoutine(DoFadeRoutine(target, duration));
}

// Runs a fade to 0, then the middle routine to its end, then a fade to 1.
engine::RoutineStep Fader::FadeAround(std::function<engine::RoutineStep()> middle) {
    // Shared, so copies of the returned step go on with the same phase and inner step.
    auto step = std::make_shared<engine::RoutineStep>();
    auto phase = std::make_shared<int>(0);
    engine::Ref<Fader> self(this);
    return [self, middle, step, phase]() -> engine::Wait {
        Fader* fader = self.get();
        while (fader) {
            // An empty step means the next phase is due. A phase that ends without a wait lets the
            // loop go on in the same call: once the cover is done, a plain action runs and the
            // uncovering tween starts before this returns.
            if (!*step) {
                switch ((*phase)++) {
                    case 0:
                        *step = fader->DoFadeRoutine(0, fader->fadeInDuration);
                        break;
                    case 1:
                        *step = middle();
                        break;
                    case 2:
                        *step = fader->DoFadeRoutine(1, fader->fadeOutDuration);
                        break;
                    default:
                        return engine::Wait::Done();
                }
            }
            // An empty step from middle counts as done, which is how DoFade with a plain action
            // passes through its phase.
            engine::Wait wait = *step ? (*step)() : engine::Wait::Done();
            if (wait.kind() != engine::Wait::Kind::Done) {
                return wait;
            }
            *step = nullptr;
        }
        return engine::Wait::Done();
    };
}

void Fader::DoFade(std::function<void()> action) {
    StartRoutine(FadeAround([action]() -> engine::RoutineStep {
        if (action) {
            action();
        }
        return nullptr;
    }));
}

void Fader::DoFade(engine::RoutineStep routine) {
    auto shared = std::make_shared<engine::RoutineStep>(std::move(routine));
    // The middle is asked for once per fade, so the copy handed out starts from the state the
    // routine was passed in.
    StartRoutine(FadeAround([shared]() -> engine::RoutineStep { return *shared; }));
}

}  // namespace Core
