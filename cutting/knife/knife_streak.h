#pragma once
// A motion streak behind the blade while a tap's speed-up lasts: a fading band trailing the
// way the knife came, as long as the distance it covers in `streakSeconds`. A bought Speed
// upgrade stretches it for a moment, so the purchase shows on the knife.

#include <memory>

#include "economy/upgrade_listener.h"
#include "foundation/events/event_listener.h"
#include "platform/math.h"
#include "platform/object.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"

namespace Morvane::Morvane::Knife {

class KnifeStreak : public Core::VN_EventSystem_EventListener {
  public:
    engine::Ref<engine::Renderer> band;  // a unit band along +z, faded towards its far end
    std::shared_ptr<engine::Material> look;
    float halfDepth = 0.17f;  // from the blade's centre line to its spine and its edge
    float streakSeconds = 0.06f;
    float maxAlpha = 0.45f;
    float boost = 1.5f;  // extra length just after a Speed purchase, fading over boostSeconds
    float boostSeconds = 1.2f;

    void Start() override;
    void Update() override;
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;
    void Lengthen() { _boost = 1; }

  private:
    engine::Color _base;
    engine::Vec3 _last;
    bool _hasLast = false;
    float _amount = 0, _boost = 0;
    ::Game::Morvane::UpgradeListener _speed;
};

}  // namespace Morvane::Morvane::Knife
