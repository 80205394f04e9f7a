#pragma once
// The HUD's line that says progress cannot be saved, hidden while saving works; laid out from
// the data asset "SaveNotice".

#include "foundation/saves/save_trouble_notice.h"
#include "platform/engine.h"
#include "platform/ui/rect_transform.h"

namespace content {

Core::SaveTroubleNotice* BuildSaveNotice(engine::Engine& engine, engine::RectTransform& canvas);

}  // namespace content
