/*
 * Update drives two independent states: a sideways shake timed by _shakeAge, where a negative age
 * means at rest, and a finished look that changes only when the upgrade's state differs from the
 * one last shown.
 */
#include "ui/button_answers.h"

#include <cmath>

#include "economy/upgradable_data.h"
#include "platform/clock.h"
#include "platform/transform.h"

namespace Morvane::Ui {

void ButtonAnswers::OnEnable() {
    if (engine::Button* b = button.get()) {
        b->onRefusedClick.AddListener(this, &ButtonAnswers::Shake);
    }
}

void ButtonAnswers::OnDisable() {
    if (engine::Button* b = button.get()) {
        b->onRefusedClick.RemoveListener(this, &ButtonAnswers::Shake);
    }
    // Disabling in mid-shake restores x here, since Update will not run to finish the movement.
    if (_shakeAge >= 0) {
        engine::Vec3 p = transform()->localPosition();
        transform()->set_localPosition({_restX, p.y, p.z});
        _shakeAge = -1;
    }
}

void ButtonAnswers::Shake() {
    // A tap during a shake restarts the time but keeps the stored x; reading it in mid-swing would
    // make the button drift.
    if (_shakeAge < 0) {
        _restX = transform()->localPosition().x;
    }
    _shakeAge = 0;
}

void ButtonAnswers::Update() {
    if (_shakeAge >= 0) {
        _shakeAge += engine::Time::unscaledDeltaTime();
        float t = _shakeAge / shakeSeconds;
        engine::Vec3 p = transform()->localPosition();
        // Three sine swings fade out linearly: with 7 pixels, t = 0.25 gives -1 * 7 * 0.75 =
        // -5.25. From t = 1 the offset is exactly 0.
        float x = t >= 1 ? 0 : std::sin(t * 6.2832f * 3) * shakePixels * (1 - t);
        transform()->set_localPosition({_restX + x, p.y, p.z});
        if (t >= 1) {
            _shakeAge = -1;
        }
    }
    bool maxed = upgrade && upgrade->UpgradeMaxed();
    if (maxed != _maxedShown) {
        if (engine::Image* image = face.get()) {
            if (maxed) {
                // Saved before the gold goes on, so the face can get its own color back.
                _faceColor = image->color();
            }
            image->set_color(maxed ? maxedColor : _faceColor);
        }
        if (engine::GameObject* badge = maxBadge.get()) {
            badge->SetActive(maxed);
        }
        _maxedShown = maxed;
    }
}

}  // namespace Morvane::Ui
