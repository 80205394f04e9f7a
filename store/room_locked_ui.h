#pragma once
// The notice over a locked room ("UNLOCK AT DAY n"); the room writes it through the static
// SetLockedText while this is enabled.

#include <string>

#include "platform/callback_list.h"
#include "platform/object.h"
#include "platform/ui/text.h"
#include "ui/ui_element.h"

namespace BaseProject::StoreSystem {

class RoomLockedUI : public ::Core::UISystem::VN_UISystem_UIElement {
  public:
    inline static engine::CallbackList<const std::string&> SetLockedText;

    engine::Ref<engine::Text> text;

    void OnSetLockedText(const std::string& lockedText);
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace BaseProject::StoreSystem
