#pragma once
// The control that ends a level: it counts the coins banked while the level is being played,
// fills the level's progress bar with them (through the progress-bar fill event) and, once the
// level's coin goal is met and the coins in the air have landed, asks the state host for the
// win. A level with no goal (0) is never won by it.

#include "foundation/events/event_listener.h"
#include "levelflow/goal/level_goal_settings.h"
#include "platform/object.h"

namespace Core::UISystem {
class VN_UIComponents_GenericText;
}

namespace Morvane::LevelGoal {

class LevelCoinGoal : public ::Core::VN_EventSystem_EventListener {
  public:
    LevelGoalSettings settings;
    // Shows "LEVEL n"; when not assigned, the text of the UI element settings.labelId.
    engine::Ref<::Core::UISystem::VN_UIComponents_GenericText> levelText;

    int goal() const { return _goal; }
    int earned() const { return _earned; }
    // Share of the goal earned, 0 to 1 (0 with no goal).
    float ratio() const;
    bool reached() const { return _goal > 0 && _earned >= _goal; }

    // Reads the settings, the level's goal and label, and shows the empty bar.
    void Awake() override;
    void Start() override;
    void Update() override;
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;

    // A sum reaching the counter: counted only when banked while a level is played.
    void OnCoinsAdded(int coins, bool save);

  private:
    bool CoinsInTheAir() const;
    void FindLevelText();
    void SendFill() const;

    int _goal = 0;
    int _earned = 0;
    float _waited = 0;
    bool _winAsked = false;
};

}  // namespace Morvane::LevelGoal
