#pragma once
// Chooses how the engine's tweens are stepped. In the normal mode (how the game authors it)
// the engine steps them itself; in manual mode this updater steps them every frame. A manual
// updater that goes away gives the stepping back to the engine, so tweens made afterwards
// never stand still for want of it.

#include <string_view>

#include "foundation/singleton.h"
#include "platform/tween/tween_types.h"

class VN_TweenUpdater : public Core::VN_Patterns_SingletonMono<VN_TweenUpdater> {
  public:
    static constexpr std::string_view kFullTypeName = "VN_TweenUpdater";

    engine::UpdateMode updateType = engine::UpdateMode::Manual;

    // Sets the mode and makes it the default of tweens made from now on.
    void SetUpdateType(engine::UpdateMode mode);

    void SetUpInstance() override;
    void Update() override;
    void OnDestroy() override;
};
