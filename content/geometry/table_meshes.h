#pragma once
// The counter top the bars stand in, the frames that mark its four slots, and the plain room
// around it (back wall, floor). Every mesh is closed, with one submesh.

#include <memory>

#include "content/geometry/scenery_shapes.h"
#include "platform/render/mesh.h"

namespace content::geometry {

// The counter in its own space: its top face at y = 0, centred in x and z.
std::shared_ptr<engine::Mesh> MakeCounterTop(const CounterShape& shape);
// A thin rectangular frame lying on y = 0 around a slot's opening, centred on the slot.
std::shared_ptr<engine::Mesh> MakeSlotMark(const SlotMarkShape& shape);
// A box of the panel's size centred on the origin (the panel's position places it).
std::shared_ptr<engine::Mesh> MakePanel(const PanelShape& shape, float uvPerUnit);

}  // namespace content::geometry
