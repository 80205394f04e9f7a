/*
 * Passes haptic requests to the engine's haptics by three routes: named calls play at once,
 * PlayByTime leaves one pending request for Update to fire, and the cyclic pulse repeats from a
 * routine. Set-up has to come first, since it loads the asset values used by the constant haptic
 * and the first spacing, and restores the player's saved choice.
 */
#include "feedback/vibration.h"

#include "foundation/saves/settings_save_helper.h"
#include "platform/clock.h"
#include "platform/engine.h"

using Core::SettingsSaveData::VN_SavingSystem_SettingsSaveHelper;
using engine::HapticPreset;

void Vibration::SetUpInstance() {
    _settings = engine().resources().Load<feedback::VibrationSettings>("Vibration");
    timer = _settings.defaultThrottleSeconds;
    isHapticsActive = VN_SavingSystem_SettingsSaveHelper::GetSettingsSaveData().hapticsOn;
    // The device switch is set here as well, so the saved choice holds before anyone calls
    // Apply().
    haptics().SetHapticsActive(isHapticsActive);
}

// The counter also runs while nothing waits, so a request after a long pause fires on the next
// Update. With a timer of 0.3 and a counter of 0.1, a request waits until the sum exceeds 0.3.
void Vibration::Update() {
    counter += engine::Time::deltaTime();
    if (!setVibByTime || !(counter > timer)) {
        return;
    }
    counter = 0;
    setVibByTime = false;
    PlayKind(typeOfVib);
    typeOfVib = TypeOfVib::Light;
}

// Success has no TypeOfVib value, so it can be played by a direct call but not by a throttled
// request.
void Vibration::PlayKind(TypeOfVib kind) {
    switch (kind) {
        case TypeOfVib::Light:
            return Light();
        case TypeOfVib::Soft:
            return Soft();
        case TypeOfVib::Selection:
            return Selection();
        case TypeOfVib::Heavy:
            return Heavy();
        case TypeOfVib::Medium:
            return Medium();
        case TypeOfVib::Rigid:
            return Rigid();
        case TypeOfVib::Failure:
            return Failure();
        case TypeOfVib::Warning:
            return Warning();
    }
    // A kind outside the enumeration plays nothing.
}

void Vibration::Selection() {
    haptics().PlayPreset(HapticPreset::Selection);
}
void Vibration::Success() {
    haptics().PlayPreset(HapticPreset::Success);
}
void Vibration::Warning() {
    haptics().PlayPreset(HapticPreset::Warning);
}
void Vibration::Failure() {
    haptics().PlayPreset(HapticPreset::Failure);
}
void Vibration::Rigid() {
    haptics().PlayPreset(HapticPreset::RigidImpact);
}
void Vibration::Soft() {
    haptics().PlayPreset(HapticPreset::SoftImpact);
}
void Vibration::Light() {
    haptics().PlayPreset(HapticPreset::LightImpact);
}
void Vibration::Medium() {
    haptics().PlayPreset(HapticPreset::MediumImpact);
}
void Vibration::Heavy() {
    haptics().PlayPreset(HapticPreset::HeavyImpact);
}

void Vibration::TransientHaptics(float TransientIntensity, float TransientSharpness) {
    haptics().PlayEmphasis(TransientIntensity, TransientSharpness);
}

void Vibration::PlayAdvancedPatterns(AdvancedPatterns) {}

void Vibration::PlayContimuousHaptics() {
    haptics().PlayConstant(_settings.continuousAmplitude, _settings.continuousFrequency,
                           _settings.continuousDurationSeconds);
}

void Vibration::StopPlayContimuousHaptics() {
    haptics().Stop();
}

void Vibration::PlayCyclicVibration(float time) {
    // A pulse ended by disabling the component counts as stopped, so it can start again.
    if (engine().routines().IsRunning(cycllicVib)) {
        return;
    }
    // Each run plays one pulse and returns the wait before the next. The interval is captured by
    // value, so a call with another time changes nothing while this pulse runs; stop it first to
    // change the pace.
    cycllicVib = StartRoutine([this, time] {
        Light();
        return engine::Wait::Seconds(time);
    });
}

void Vibration::StopCyclicVibration() {
    // Restarting does not rely on the handle being cleared here, since PlayCyclicVibration asks
    // whether the routine is running.
    if (cycllicVib) {
        StopRoutine(cycllicVib);
    }
}

// There is a single slot: a second call before the first has fired replaces its kind and spacing.
// The counter is left alone, because resetting it here would let a steady stream of requests
// postpone the vibration forever.
void Vibration::PlayByTime(float newTime, TypeOfVib kind) {
    timer = newTime;
    typeOfVib = kind;
    setVibByTime = true;
}

// Works on the shared instance, so isHapticsActive must be changed there before this call.
void Vibration::Apply() {
    SaveHapticValues();
    Vibration* vibration = Instance();
    vibration->haptics().SetHapticsActive(vibration->isHapticsActive);
}

void Vibration::SaveHapticValues() {
    // Read-modify-write: the record also holds the sound setting.
    auto settings = VN_SavingSystem_SettingsSaveHelper::GetSettingsSaveData();
    settings.hapticsOn = Instance()->isHapticsActive;
    VN_SavingSystem_SettingsSaveHelper::SaveSettingsSaveData(settings);
}

engine::Haptics& Vibration::haptics() const {
    return engine::HapticsOf(engine());
}
