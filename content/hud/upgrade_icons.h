#pragma once
// The upgrade buttons' icons, drawn as vector sprites: a lightning bolt for knife speed, a coin
// for income, a bar with a plus for one more bar, four bars drawn together for merging.

#include <memory>
#include <vector>

#include "content/ui_kit/icon_painter.h"
#include "economy/upgrade_type.h"
#include "platform/math.h"
#include "platform/ui/sprite.h"

namespace content {

// The drawing of an upgrade's icon, later shapes over earlier ones: `ink` fills the main
// figure, `accent` its highlight.
std::vector<IconShape> UpgradeIconShapes(Morvane::UpgradeType type, engine::Color ink,
                                         engine::Color accent);

// The drawing painted into a square sprite of `pixels` a side, with soft edges; the same
// arguments give the same shared sprite.
std::shared_ptr<const engine::Sprite> UpgradeIcon(Morvane::UpgradeType type, engine::Color ink,
                                                  engine::Color accent, int pixels);

}  // namespace content
