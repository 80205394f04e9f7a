#pragma once
// The bar over the store's rooms: one dot per room (the room on screen filled), its name, and
// a lock while the room is locked. Rooms tell it through the static SetData.

#include <vector>

#include "platform/callback_list.h"
#include "platform/math.h"
#include "platform/object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "store/room.h"
#include "ui/bars/dots_bar.h"
#include "ui/ui_element.h"

namespace BaseProject::StoreSystem {

// One dot of the bar: full (finished) for the room on screen, empty (not started) otherwise.
class RoomsDot : public ::Core::UISystem::UiDotsBarElement {};

class StoreRoomsBar : public ::Core::UISystem::VN_UISystem_UIElement {
  public:
    inline static engine::CallbackList<const StoreRoomUIData&> SetData;

    std::vector<engine::Ref<RoomsDot>> roomsDots;
    engine::Ref<engine::Text> roomNameLabel;
    engine::Ref<engine::Image> lockImage;

    void Set(const StoreRoomUIData& data);
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace BaseProject::StoreSystem
