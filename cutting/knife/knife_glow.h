#pragma once
// The knife shows what drives it: while a tap's speed-up lasts its steel glows warm, and a
// bought Speed upgrade flashes it bright for a moment.

#include <memory>
#include <vector>

#include "economy/upgrade_listener.h"
#include "foundation/events/event_listener.h"
#include "platform/math.h"
#include "platform/render/material.h"

namespace Morvane::Morvane::Knife {

class KnifeGlow : public Core::VN_EventSystem_EventListener {
  public:
    // The knife's steel, shared by its looks.
    std::shared_ptr<engine::Material> steel;
    engine::Color glowColor{1.0f, 0.86f, 0.55f, 1};
    // How far towards glowColor while sped up: a tint, so a player tapping on still sees
    // steel; the motion streak shows the speed.
    float speedUpGlow = 0.2f;
    float flashSeconds = 0.6f;

    void Start() override;
    void Update() override;
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;
    void Flash() { _flash = 1; }

  private:
    engine::Color _base;
    float _glow = 0, _flash = 0;
    ::Game::Morvane::UpgradeListener _speed;
};

}  // namespace Morvane::Morvane::Knife
