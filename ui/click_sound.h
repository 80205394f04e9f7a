#pragma once
// The sound of a UI button's click, chosen in this one place.

namespace Core::UISystem {

// Every button's click goes through here.
void PlayClickSound();
// How many clicks the running engine has asked to sound, for tests of buttons.
int ClickSoundsRequested();

}  // namespace Core::UISystem
