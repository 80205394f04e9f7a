#pragma once
// The game's one entry point for haptic feedback: named vibrations, a transient haptic, a
// constant haptic, a repeating light pulse, and a throttled request (at most one vibration
// per interval) that the cutting code makes on every slice. It also owns the player's
// haptics on/off setting, which it saves and applies to the device's global switch; it never
// tests the setting itself, the switch silences everything while it is off.

#include <string>
#include <string_view>
#include <vector>

#include "feedback/vibration_settings.h"
#include "foundation/singleton.h"
#include "platform/haptics.h"
#include "platform/routine.h"

class Vibration : public Core::VN_Patterns_SingletonMono<Vibration> {
  public:
    static constexpr std::string_view kFullTypeName = "Vibration";

    enum class TypeOfVib : int {
        Light = 0,
        Soft = 1,
        Selection = 2,
        Heavy = 3,
        Medium = 4,
        Rigid = 5,
        Failure = 6,
        Warning = 7,
    };
    enum class AdvancedPatterns : int { Dice = 0, HeartBeats = 1 };

    // An authored pattern in the AHAP format; nothing plays these.
    struct VibrationPattern {
        AdvancedPatterns Name = AdvancedPatterns::Dice;
        std::string AHAPFile;
    };

    std::vector<VibrationPattern> vibrationPatterns;
    // The player's setting, loaded at set-up; change it only together with Apply().
    bool isHapticsActive = true;
    // The running repeating pulse, if any.
    engine::RoutineHandle cycllicVib;
    // Throttled requests: minimum spacing, game seconds since the last one fired, whether one
    // waits and of which kind.
    float timer = 0.3f;
    float counter = 0;
    bool setVibByTime = false;
    TypeOfVib typeOfVib = TypeOfVib::Light;

    void SetUpInstance() override;
    void Update() override;

    virtual void Selection();
    virtual void Success();
    virtual void Warning();
    virtual void Failure();
    virtual void Rigid();
    virtual void Soft();
    virtual void Light();
    virtual void Medium();
    virtual void Heavy();
    // One short haptic; both values 0..1.
    virtual void TransientHaptics(float TransientIntensity, float TransientSharpness);
    // Does nothing: the authored patterns are not played.
    virtual void PlayAdvancedPatterns(AdvancedPatterns index);
    virtual void PlayContimuousHaptics();
    // Stops whatever the device is playing.
    virtual void StopPlayContimuousHaptics();
    // A light pulse now and every `time` game seconds, unless a pulse already runs.
    virtual void PlayCyclicVibration(float time);
    virtual void StopCyclicVibration();

    // Asks for a vibration of the kind once at least `newTime` seconds have passed since the
    // last one; later requests only refresh the spacing and the kind. Nothing plays yet.
    void PlayByTime(float newTime, TypeOfVib kind);

    // Saves the setting, then sets the device's switch from it.
    static void Apply();
    static void SaveHapticValues();

  private:
    engine::Haptics& haptics() const;
    void PlayKind(TypeOfVib kind);

    feedback::VibrationSettings _settings;
};
