#pragma once
// Plays a gallery piece again and again (a burst of confetti, a wiggle), so a reviewer watching
// the window sees it more than once.

#include <functional>

#include "platform/component.h"

namespace content::gallery {

class Replay : public engine::Component {
  public:
    float everySeconds = 2.5f;
    std::function<void()> action;

    void Start() override;
    void Update() override;

  private:
    float _waited = 0;
};

}  // namespace content::gallery
