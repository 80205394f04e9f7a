#pragma once
// Switches between the slots' pass triggers for the short cut and those for the long cut, so
// the returning knife passes the triggers that lie on its path.
#include <vector>

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/object.h"

namespace Game::Morvane::AddManager {

class KnifePassTriggerController : public engine::Component {
  public:
    // Authored: the pass triggers of the short and of the long cut.
    std::vector<engine::Ref<engine::GameObject>> _knifeShortPassTriggers;
    std::vector<engine::Ref<engine::GameObject>> _knifeLongPassTriggers;

    // Leaves exactly the short set on when `isShort`, else exactly the long set.
    void SetKnifePassTriggers(bool isShort);
};

}  // namespace Game::Morvane::AddManager
