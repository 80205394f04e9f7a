#pragma once
// The outlines on the table under the bars. A mark follows its slot while a bar stands in it
// (the third bar moves to the middle while it is the last one), stays at its place while the
// slot is empty, and hides while another bar stands over that place, so with any number of
// bars each stands in its own outline.

#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/object.h"
#include "platform/transform.h"

namespace Morvane::Morvane::Soap {

class SlotMarks : public engine::Component {
  public:
    struct Mark {
        engine::Ref<engine::Transform> mark;
        engine::Vec3 home;
    };
    std::vector<Mark> marks;          // in slot order
    std::string slotsName = "Slots";  // the root whose children "Slot0".. hold the bars
    float hideWithin = 1.3f;          // how near another bar hides an empty slot's mark

    void Update() override;

  private:
    bool Bind();
    std::vector<engine::Ref<engine::GameObject>> _slots;
};

}  // namespace Morvane::Morvane::Soap
