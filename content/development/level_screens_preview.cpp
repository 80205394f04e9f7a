#include "content/development/level_screens_preview.h"

#include "content/scenes/cutting/cutting_scene.h"
#include "content/scenes/cutting/table_rig.h"
#include "content/scenes/level_ui/level_ui_scene.h"
#include "economy/coin_manager.h"
#include "platform/engine.h"
#include "ui/ui_manager.h"

namespace content::level_ui {

namespace {

using Core::UISystem::ScreenCode;

// The reward a preview of the win screen shows: what a short level earns, pending when the
// screen opens on the first frame (cut coins bank what is pending as they land).
constexpr int kPreviewReward = 125;

class PendingReward : public engine::Component {
  public:
    void Start() override {
        Core::VN_Coinsystem_CoinManager::Instance()->AddCoins(kPreviewReward, false);
    }
};

void BuildPreview(engine::Scene& scene, ScreenCode code) {
    if (code == ScreenCode::LevelEndWin) {
        // Made first, so its first frame comes before the UI manager's.
        scene.CreateObject("PendingReward")->AddComponent<PendingReward>();
    }
    BuildCuttingCore(scene);
    cutting_scene::BuildRoom(scene);
    auto& ui = BuildLevelUi(
        scene, code == ScreenCode::VipStartScreen ? LevelUiKind::Vip : LevelUiKind::Regular);
    ui.startScreen = code;
}

}  // namespace

void RegisterLevelScreenPreviews(engine::SceneManager& scenes) {
    const std::pair<const char*, ScreenCode> previews[] = {
        {"LevelScreens_Start", ScreenCode::Start},
        {"LevelScreens_Win", ScreenCode::LevelEndWin},
        {"LevelScreens_Fail", ScreenCode::LevelEndFail},
        {"LevelScreens_Vip", ScreenCode::VipStartScreen},
    };
    for (const auto& preview : previews) {
        // A named copy: the web build's clang cannot capture a structured binding.
        ScreenCode code = preview.second;
        scenes.Register(preview.first, [code](engine::Scene& scene) { BuildPreview(scene, code); });
    }
}

}  // namespace content::level_ui
