#pragma once
// A running game (analytics recorded in memory) with a level's state host in its own scene,
// as the level scene holds it, and the screens it asks for written down.

#include <functional>
#include <string>
#include <vector>

#include "foundation/events/ui_events.h"
#include "foundation/progression/progression_manager.h"
#include "foundation/progression/requested_core.h"
#include "levelflow/states/game_state_manager.h"
#include "levelflow/vip/vip_level_data_provider.h"
#include "platform/game_object.h"
#include "sdk/analytics/analytics_manager.h"
#include "sdk/sdk_fixture.h"

namespace levelflow_test {

using Core::UISystem::ScreenCode;

// Writes down every screen the UI manager is asked for.
class ScreenLog : public engine::Component {
  public:
    std::vector<ScreenCode> screens;
    void OnEnable() override {
        Core::Events::UIEvents::VN_Events_UI_SetScreenEvent::Subscribe(this, &ScreenLog::Set);
    }
    void OnDisable() override {
        Core::Events::UIEvents::VN_Events_UI_SetScreenEvent::Unsubscribe(this, &ScreenLog::Set);
    }
    void Set(ScreenCode code) { screens.push_back(code); }
};

class LevelStatesFixture : public sdk_test::SdkFixture {
  protected:
    using Host = Morvane::GameProcessManagement::GameStateManager;

    LevelStatesFixture() { screenLog = game->CreateObject("Screens")->AddComponent<ScreenLog>(); }

    // Loads a level scene holding a host, as a core change does, and runs its first frame.
    // `extra` adds more of the level's authored objects.
    Host* LoadLevel(bool vip, std::function<void(engine::Scene&)> extra = {}) {
        BaseProject::VipLevels::VN_VipLevels_VipLevelDataProvider::set_IsVipLevelPlaying(vip);
        Core::VN_ProgressionSystem_RequestedCore::Set(vip ? "VipCore" : "Core1");
        BaseProject::SDK::VN_Analytics_Manager::Instance();
        Core::VN_ProgressionSystem_ProgressionManager::Instance();
        std::string name = "Level" + std::to_string(++_loads);
        game->scenes().Register(name, [extra](engine::Scene& scene) {
            scene.CreateObject("GameStateManager")->AddComponent<Host>();
            if (extra) {
                extra(scene);
            }
        });
        game->scenes().LoadScene(name);
        game->RunFrames(2);
        return Host::Instance();
    }
    // Unloads the level scene, as the next core change does.
    void UnloadLevel() {
        game->scenes().UnloadSceneAsync("Level" + std::to_string(_loads));
        game->RunFrames(1);
    }
    Core::VN_ProgressionSystem_ProgressionManager& Progression() {
        return *Core::VN_ProgressionSystem_ProgressionManager::Instance();
    }
    // How many wire events of that name the services received.
    int WireCount(const std::string& event) const {
        int count = 0;
        for (const auto& line : wire->events) {
            count += line["event"] == event;
        }
        return count;
    }
    ScreenCode LastScreen() const {
        return screenLog->screens.empty() ? ScreenCode::None : screenLog->screens.back();
    }

    ScreenLog* screenLog = nullptr;

  private:
    int _loads = 0;
};

}  // namespace levelflow_test
