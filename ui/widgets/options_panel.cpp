/*
 * Runs the options panel: the sound and vibration switches, the links, and opening and closing.
 * Awake finds the switches' buttons from their images, and the subscribe and unsubscribe steps
 * attach and remove the same set of listeners. A switch changes the setting where it is kept, in
 * the audio manager or the vibration object, and the images are then redrawn from there, so the
 * panel holds no copy that could disagree.
 */
#include "ui/widgets/options_panel.h"

#include "feedback/audio_manager.h"
#include "feedback/vibration.h"
#include "platform/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "sdk/analytics/analytics_manager.h"
#include "ui/click_sound.h"

namespace Core::UISystem {

namespace {

// The switch's button: on the image's object, or the button the image is drawn on.
engine::Button* ButtonOn(const engine::Ref<engine::Image>& image) {
    // `true` accepts inactive objects, so the button is found even while the panel is switched
    // off.
    return image ? image->gameObject()->GetComponentInParent<engine::Button>(true) : nullptr;
}

void SetActive(const engine::Ref<engine::Button>& button, bool active) {
    if (button) {
        button->gameObject()->SetActive(active);
    }
}

template <class R>
void Listen(const engine::Ref<engine::Button>& button, R* receiver, void (R::*method)()) {
    // An unlinked button is passed over, so a panel may lack some of them.
    if (button) {
        button->onClick.AddListener(receiver, method);
    }
}

template <class R>
void StopListening(const engine::Ref<engine::Button>& button, R* receiver, void (R::*method)()) {
    // The listener is identified by receiver and method, so both must be the same as when it was
    // added.
    if (button) {
        button->onClick.RemoveListener(receiver, method);
    }
}

}  // namespace

void VN_UI_OptionsPanel::Awake() {
    VN_UISystem_UIElement::Awake();
    // Has to be found before the listeners are attached: Listen skips an empty reference without a
    // message.
    _soundsButton = ButtonOn(soundsImage);
    _vibrationsButton = ButtonOn(vibrationsImage);
    AppointButtonImages();
}

void VN_UI_OptionsPanel::Start() {
    // Drawn again so that a setting changed between Awake and the first frame still shows.
    AppointButtonImages();
}

// The links reach the analytics manager, which opens the publisher's pages. They are attached
// with the panel's other listeners (once per enable) and removed with them, so a panel that
// was switched off and on again still opens its links.
void VN_UI_OptionsPanel::ListenToLinks(bool on) {
    using BaseProject::SDK::VN_Analytics_Manager;
    VN_Analytics_Manager* analytics = VN_Analytics_Manager::Instance();
    // One list of links serves both attaching and removing, so the two cannot drift apart.
    auto link = [&](const engine::Ref<engine::Button>& button,
                    void (VN_Analytics_Manager::*click)()) {
        if (on) {
            Listen(button, analytics, click);
        } else {
            StopListening(button, analytics, click);
        }
    };
    link(privacySettingsButton, &VN_Analytics_Manager::PrivacySettingsButtonClick);
    link(privacyPolicyButton, &VN_Analytics_Manager::PrivacyPolicyButtonClick);
    link(termsOfUseButton, &VN_Analytics_Manager::TermsOfUseButtonClick);
}

void VN_UI_OptionsPanel::SubscribeEvents() {
    VN_UISystem_UIElement::SubscribeEvents();
    ListenToLinks(true);
    Listen(_soundsButton, this, &VN_UI_OptionsPanel::UIButton_Sound);
    Listen(_vibrationsButton, this, &VN_UI_OptionsPanel::UIButton_Vibration);
    // The exit and enter buttons share one handler that flips the panel, so the panel's state
    // decides what a tap does, not which button was hit.
    Listen(exitButton, this, &VN_UI_OptionsPanel::OnClick);
    Listen(allScreenExitButton, this, &VN_UI_OptionsPanel::OnClick);
    Listen(enterButton, this, &VN_UI_OptionsPanel::OnClick);
}

void VN_UI_OptionsPanel::UnsubscribeEvents() {
    VN_UISystem_UIElement::UnsubscribeEvents();
    StopListening(_soundsButton, this, &VN_UI_OptionsPanel::UIButton_Sound);
    StopListening(_vibrationsButton, this, &VN_UI_OptionsPanel::UIButton_Vibration);
    StopListening(exitButton, this, &VN_UI_OptionsPanel::OnClick);
    StopListening(allScreenExitButton, this, &VN_UI_OptionsPanel::OnClick);
    StopListening(enterButton, this, &VN_UI_OptionsPanel::OnClick);
    ListenToLinks(false);
}

void VN_UI_OptionsPanel::AppointButtonImages() {
    if (soundsImage) {
        // The two settings have opposite senses: true means off for mute but on for haptics.
        soundsImage->set_sprite(VN_Audio_Manager::IsMute() ? soundsOff : soundsOn);
    }
    if (vibrationsImage) {
        vibrationsImage->set_sprite(Vibration::Instance()->isHapticsActive ? vibrationsOn
                                                                           : vibrationsOff);
    }
}

void VN_UI_OptionsPanel::UIButton_Sound() {
    VN_Audio_Manager::set_IsMute(!VN_Audio_Manager::IsMute());
    AppointButtonImages();
    // Asked for after the flip, so the click sound falls under the new mute setting.
    ButtonSound();
}

void VN_UI_OptionsPanel::UIButton_Vibration() {
    Vibration* vibration = Vibration::Instance();
    vibration->isHapticsActive = !vibration->isHapticsActive;
    // Follows the flip so that Apply meets the new value.
    Vibration::Apply();
    AppointButtonImages();
    ButtonSound();
}

void VN_UI_OptionsPanel::OnClick() {
    // The feedback comes before the panel check, so a tap is answered even when no panel is
    // linked.
    Vibration::Instance()->Selection();
    ButtonSound();
    if (!panel) {
        return;
    }
    if (panel->activeSelf()) {
        panel->SetActive(false);
    } else {
        panel->SetActive(true);
        // Runs on each opening only; closing leaves the link buttons as they are.
        PrivacyAndTerms();
    }
}

void VN_UI_OptionsPanel::PrivacyAndTerms() {
    // All three go off, then two come back on, so the privacy settings button ends hidden at each
    // opening although its listener stays attached.
    SetActive(privacySettingsButton, false);
    SetActive(privacyPolicyButton, false);
    SetActive(termsOfUseButton, false);
    SetActive(privacyPolicyButton, true);
    SetActive(termsOfUseButton, true);
}

void VN_UI_OptionsPanel::ButtonSound() {
    PlayClickSound();
}

}  // namespace Core::UISystem
