#pragma once
// Three sliding bars with a star at the end (decorations, creativity, colours) that run up to
// a finished level's scores one after the other.

#include "levelflow/end_screens/stars_ui_data.h"
#include "platform/component.h"
#include "platform/object.h"

namespace Core::UISystem {
class RoundBarControlWithStarsSystem;
}

namespace BaseProject::UI::EndScreensManagement {

class VN_UI_StarsUI : public engine::Component {
  public:
    engine::Ref<::Core::UISystem::RoundBarControlWithStarsSystem> Decorations;
    engine::Ref<::Core::UISystem::RoundBarControlWithStarsSystem> Creativity;
    engine::Ref<::Core::UISystem::RoundBarControlWithStarsSystem> Colors;

    // Each bar out of 100, then each runs from 0 to its score in half a second per 100.
    void SetTheStars(const StarsUiData& data);
};

}  // namespace BaseProject::UI::EndScreensManagement
