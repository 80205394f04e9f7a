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
#include "ui/ui_element.h"

namespace BaseProject::StoreSystem {

// One dot of the bar: full for the room on screen, empty for the others.
class RoomsDot : public engine::Component {
  public:
    engine::Ref<engine::Image> image;
    engine::Color fullColor{1, 1, 1, 1};
    engine::Color emptyColor{1, 1, 1, 0.35f};

    bool IsFull() const { return _full; }
    void SetFull(bool full);

  private:
    bool _full = false;
};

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
