#pragma once
// A place written in a data asset: [anchor x, anchor y, x, y, width, height] in canvas units,
// the piece's centre `x, y` from the anchor point of its parent.

#include "content/ui_kit/ui_kit.h"
#include "platform/resources.h"

namespace content::kit {

// Fails naming the file and the key unless the value holds six numbers.
Place ReadPlace(const engine::AssetReader& reader);
Place ReadPlace(const engine::AssetReader& reader, std::string_view key);

}  // namespace content::kit
