#pragma once
// Decides which version of each A/B test this player gets. In this build every player is in
// the control group once the configuration is applied: the level funnel is 0, unless the
// authored pre-initialisation index applies before that moment.

#include <string_view>

#include "foundation/events/event_listener.h"
#include "foundation/singleton.h"
#include "platform/resources.h"
#include "sdk/abtest/ab_test_config_user.h"

namespace BaseProject::ABTest {

class ABTestControl : public ::Core::VN_Patterns_SingletonMono<ABTestControl>,
                      public VN_ABTest_IABTestConfigUser,
                      public ::Core::VN_EventSystem_IEventSubscriber {
  public:
    static constexpr std::string_view kFullTypeName = "BaseProject.ABTest.ABTestControl";
    // The resource holding the authored flags and indexes of a control made on first use.
    static constexpr const char* kTemplateName = "ABTestControl";

    enum class ABCheck {
        TwoEyes = 0,
        BattleRV = 1,
        SkipLevel = 2,
        LevelFunnel = 3,
        ChooseMechanics = 4,
        Gld_changes = 5
    };

    // Authored test flags and indexes (no operation reads the flags).
    bool two_eyes = false;
    bool choose_mechanic = false;
    int ChooseBattleIndex = 2;
    bool gld_changes = false;
    int gld_changesIndex = 1;
    bool skip_client = false;
    int levelFunnelBeforeInit = 0;
    // The last funnel index handed out.
    int LevelFunnel = 0;

    // The version (for LevelFunnel: the funnel index) this player gets for a check.
    int GetABVersion(ABCheck check);
    // True only for LevelFunnel.
    bool IsThisPartOfTheTest(ABCheck check) const;
    // The configuration has been applied: from now on the control group's funnel is handed out.
    void UpdateConfigData() override;
    bool IsInitialized() const { return _isInitialized; }

    // Takes the pre-initialisation funnel index into LevelFunnel.
    void SetUpInstance() override;
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;
    void OnEnable() override;
    void OnDisable() override;

    static std::string_view CheckName(ABCheck check);

    // The control, made on first use with the values of the "ABTestControl" resource (the
    // defaults above when there is none).
    static ABTestControl* Instance();

  private:
    bool _isInitialized = false;
};

// Every key may be left out (its default): {"levelFunnelBeforeInit": 0, "ChooseBattleIndex": 2,
// "gld_changesIndex": 1, "two_eyes": false, "choose_mechanic": false, "gld_changes": false,
// "skip_client": false}.
void ReadAsset(const engine::AssetReader& reader, ABTestControl& out);

}  // namespace BaseProject::ABTest
