#pragma once
// Answers about the fixed cores: the regular game core's and the VIP core's progression, and
// the level index of the level being played (the VIP core's progression noted when the VIP
// level was chosen, else the game core's).

namespace BaseProject::ProgressionSystem {

class VN_ProgressionSystem_ProgressionHelper {
  public:
    // The VIP core's progression when the current VIP level was chosen (set by the game
    // manager's core choice through SetVipCoreProgression). Belongs to the running engine.
    static int VipCoreProgressionOnLevelStart();
    static void set_VipCoreProgressionOnLevelStart(int value);

    // Progression of "Core1".
    static int GameCoreProgression();
    // Progression of "VipCore".
    static int VipCoreProgression();
    // Notes VipCoreProgression() as the VIP progression at level start.
    static void SetVipCoreProgression();
    // The level index of the level being played: VipCoreProgressionOnLevelStart() while a VIP
    // level is playing, else GameCoreProgression(). The start state, win and end-of-day
    // screens use this one.
    static int CurrentCoreProgression();
};

}  // namespace BaseProject::ProgressionSystem
