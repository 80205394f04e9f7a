#pragma once
// Whether a VIP level is due: the current funnel's schedule names the main progression and the
// played record does not hold it yet. Holds the played record and the flag that tells a VIP
// level from a regular one.

#include <string_view>

#include "foundation/saves/records/played_vip_levels_data.h"
#include "foundation/singleton.h"
#include "levelflow/vip/vip_level_data.h"

namespace BaseProject::VipLevels {

class VN_VipLevels_VipLevelDataProvider
    : public ::Core::VN_Patterns_SingletonMono<VN_VipLevels_VipLevelDataProvider> {
  public:
    static constexpr std::string_view kFullTypeName =
        "BaseProject.VipLevels.VN_VipLevels_VipLevelDataProvider";

    // The level loaded is a VIP level: set at every core choice, read by the state host, the
    // end screens, analytics and the progression helper. Belongs to the running engine.
    static bool IsVipLevelPlaying();
    static void set_IsVipLevelPlaying(bool value);

    // The VIP type offered; nothing changes it from Frost.
    VipLevelType CurrentVipLevelType() const { return _currentVipLevelType; }

    // Due at the current main progression.
    bool HasVipLevel();
    // Scheduled at `progression` and not played yet.
    bool HasVipLevel(int progression);
    // Adds the level to the played record (once) and saves it at once.
    void AddPlayedVipLevel(int level);
    const VN_VipLevels_PlayedVipLevelsData& PlayedVipLevelsData() const {
        return _playedVipLevelsData;
    }

    void ReadVipLevelsData();
    void SaveVipLevelsData();

    // Reads the played record at set-up and whenever enabled; saves it when disabled with a
    // change not yet written.
    void SetUpInstance() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    VipLevelType _currentVipLevelType = VipLevelType::Frost;
    VN_VipLevels_PlayedVipLevelsData _playedVipLevelsData;
    bool _unsaved = false;
};

}  // namespace BaseProject::VipLevels
