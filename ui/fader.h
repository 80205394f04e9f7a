#pragma once
// The full-screen fader in the loader scene, on a canvas above everything. Its level runs
// from 1 (uncovered) to 0 (covered, the work behind it runs); the picture is the fade image's
// colour with an alpha of 1 - level, and an animator on the same object, if any, hears the
// level as its float "FadeDuration". Scene changes between game cores happen behind it.

#include <functional>
#include <string>
#include <string_view>

#include "foundation/singleton.h"
#include "platform/math.h"
#include "platform/object.h"
#include "platform/routine.h"
#include "platform/tween/tween.h"

namespace engine {
class Image;
}

namespace Core {

class Fader : public VN_Patterns_SingletonMono<Fader> {
  public:
    static constexpr std::string_view kFullTypeName = "Core.Fader";

    float fadeInDuration = 0.3f;   // seconds to cover the screen
    float fadeOutDuration = 0.3f;  // seconds to uncover it
    float current = 1;
    engine::Ref<engine::Image> fadeImage;

    // The animator parameter id of "FadeDuration".
    static int FadeDuration();

    // Cover, run the action, uncover; a routine on the fader.
    void DoFade(std::function<void()> action);
    // Cover, run the routine on the fader to its end, uncover.
    void DoFade(engine::RoutineStep routine);
    // Moves the level to `target` over `duration` seconds of game time, ending after them with
    // the level at `target` (routines resume before tweens advance, so the tween is finished
    // there rather than left a frame short). A level tween still running is stopped where it
    // is and the new one starts from there.
    engine::RoutineStep DoFadeRoutine(float target, float duration);
    // Starts DoFadeRoutine on the fader without waiting for it.
    void StartFadeRoutine(float target, float duration);
    // Sets the fade image's colour (its alpha still follows the level); nothing without one.
    void FadeColorController(engine::Color desiredFadeColor);
    // Shows `current`: the image's alpha and the animator's parameter.
    void SetCurrent();
    // A float tween from `current` to `target`, tagged, calling `onUpdateFloat` at each update
    // and once more on completion.
    static engine::Tween DoFloat(float current, float target, float duration,
                                 const std::string& tweenID,
                                 std::function<void(float)> onUpdateFloat,
                                 const engine::Object* owner);

    // The tag of the level tween: the object's instance id as text.
    std::string TweenID() const;

    void SetUpInstance() override;

  private:
    engine::RoutineStep FadeAround(std::function<engine::RoutineStep()> middle);
};

}  // namespace Core
