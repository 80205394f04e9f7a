#pragma once
// Placed in a level scene: tints the soap of every bar level by the level's colour, so each
// level's soap looks its own. It works on the per-slot copies the add-and-merge manager makes
// when its scene wakes, which the bars and pieces already share.

#include "platform/component.h"
#include "platform/math.h"

namespace Game::Morvane::MaterialChanger {

class MVSoapTint : public engine::Component {
  public:
    engine::Color skinTint{1, 1, 1, 1};
    engine::Color insideTint{1, 1, 1, 1};

    void Start() override;
};

}  // namespace Game::Morvane::MaterialChanger
