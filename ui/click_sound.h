#pragma once
// The sound of a UI button's click. Every button that plays a click goes through here, so the
// sound is chosen in one place.

namespace Core::UISystem {

void PlayClickSound();
// How many clicks the running engine has asked to sound, for tests of buttons.
int ClickSoundsRequested();

}  // namespace Core::UISystem
