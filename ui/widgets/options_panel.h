#pragma once
// The options panel: a gear opens it; it holds the sound and vibration switches (kept in the
// player's settings record) and the privacy-policy and terms-of-use links, which open the
// publisher's pages through the analytics manager.

#include <memory>

#include "platform/object.h"
#include "ui/ui_element.h"

namespace engine {
class Button;
class GameObject;
class Image;
struct Sprite;
}  // namespace engine

namespace Core::UISystem {

class VN_UI_OptionsPanel : public VN_UISystem_UIElement {
  public:
    engine::Ref<engine::GameObject> panel;
    std::shared_ptr<const engine::Sprite> soundsOn, soundsOff;
    std::shared_ptr<const engine::Sprite> vibrationsOn, vibrationsOff;
    engine::Ref<engine::Image> soundsImage, vibrationsImage;
    engine::Ref<engine::Button> enterButton, exitButton, allScreenExitButton;
    engine::Ref<engine::Button> privacySettingsButton, privacyPolicyButton, termsOfUseButton;

    // Finds the two switches' buttons (on each switch image's object or above it, as a
    // button's icon is) and shows the settings.
    void Awake() override;
    void Start() override;
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;

    // The switches' pictures from the settings.
    void AppointButtonImages();
    // Mutes or unmutes the game.
    void UIButton_Sound();
    // Switches the haptics on or off.
    void UIButton_Vibration();
    // Opens the panel when closed, closes it when open.
    void OnClick();
    // Only the policy and terms links show; the privacy-settings link stays hidden.
    void PrivacyAndTerms();
    void ButtonSound();

  private:
    void ListenToLinks(bool on);

    engine::Ref<engine::Button> _soundsButton, _vibrationsButton;
};

}  // namespace Core::UISystem
