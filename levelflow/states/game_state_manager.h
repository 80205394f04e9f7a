#pragma once
// The level's state host: on its first frame it enters the start state, and authored controls
// ask it for the win or lose state. Each switch picks the VIP variant of the state while a VIP
// level is playing. Win and lose are accepted only while a level is being played.

#include <string_view>

#include "levelflow/states/behaviour_processor.h"
#include "platform/object.h"

namespace Morvane::GameProcessManagement {

class GameStateManager : public ::Core::StateSystem::VN_StateSystem_BehaviourProcessor {
  public:
    // The host of the loaded level; empty when none is loaded.
    static GameStateManager* Instance() { return _instance.get(); }
    static bool IsNull() { return !_instance; }

    // Reads the analytics record and takes the Instance slot.
    void Awake() override;
    // Enters the start state.
    void Start() override;

    virtual void SetStartState();
    // Refused (with a warning) unless a playing state is live: a second win would pay and
    // advance the progression twice.
    void SetWinState();
    void SetLoseState();
    // A playing state (regular or VIP) is live.
    bool IsPlaying() const;

    // While enabled, the development overlay's win and lose buttons ask for these.
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;

  private:
    bool AcceptsLevelEnd(std::string_view request) const;

    inline static engine::Ref<GameStateManager> _instance;
};

}  // namespace Morvane::GameProcessManagement
