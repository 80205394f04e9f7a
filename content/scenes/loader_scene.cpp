/*
 * Fills the loader scene with the run's managers, each made as an object with its component in a
 * fixed sequence, and puts the fader and the feedback overlay in between. The sequence of calls in
 * BuildLoaderScene is the wake order, so a new manager belongs after the ones it reads on waking.
 * Settings come from the "Loader" asset and go to two places: the game manager's loading-screen
 * flag, and the fader's colour and durations.
 */
#include "content/scenes/loader_scene.h"

#include "content/feedback/feedback_content.h"
#include "content/ui_kit/ui_kit.h"
#include "economy/coin_manager.h"
#include "economy/decimal_money_controller.h"
#include "feedback/audio_manager.h"
#include "feedback/vibration.h"
#include "foundation/data_control/game_data_controller.h"
#include "foundation/events/mediator.h"
#include "foundation/game_management/game_manager.h"
#include "foundation/progression/progression_manager.h"
#include "foundation/saves/user_data_controller.h"
#include "foundation/scene_management/loader_data_preparer.h"
#include "foundation/scene_management/scene_loader.h"
#include "input/input_manager.h"
#include "levelflow/days/days_data_manager.h"
#include "levelflow/vip/vip_level_data_provider.h"
#include "platform/engine.h"
#include "platform/resources.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "sdk/abtest/ab_test_control.h"
#include "sdk/abtest/level_funnel_manager.h"
#include "sdk/ads/ads_manager.h"
#include "sdk/analytics/analytics_manager.h"
#include "sdk/notifications/notifications_manager.h"
#include "store/store_open_tutorial.h"
#include "store/store_upgrade_manager.h"
#include "ui/fader.h"

namespace content {

namespace {

// ReadAsset overwrites each of these fields, so the defaults count only for a LoaderSettings that
// was not read from an asset.
struct LoaderSettings {
    bool openLoadingScreen = false;
    float fadeInDuration = 0.3f;
    float fadeOutDuration = 0.3f;
    engine::Color fadeColor{0, 0, 0, 1};
};

// Nothing here calls this overload by name, so the attribute keeps the compiler from warning about
// an unused function.
[[maybe_unused]] void ReadAsset(const engine::AssetReader& reader, LoaderSettings& out) {
    out.openLoadingScreen = reader.Bool("openLoadingScreen");
    engine::AssetReader fader = reader.Object("fader");
    out.fadeInDuration = fader.Float("fadeInDuration");
    out.fadeOutDuration = fader.Float("fadeOutDuration");
    engine::AssetReader color = fader.Object("color");
    // The asset supplies red, green and blue only. Alpha is fixed at 1, so the cover's own colour
    // is opaque.
    out.fadeColor = {color.Float("r"), color.Float("g"), color.Float("b"), 1};
}

// T must offer a static SimpleName(), which names the new object. The component is returned so
// that the caller can set its fields at once, as is done for the game manager.
template <class T>
T* Manager(engine::Scene& scene) {
    // The word template is required because the call's argument depends on T, so the parser cannot
    // know that AddComponent is a template.
    return scene.CreateObject(T::SimpleName())->template AddComponent<T>();
}

void BuildFader(engine::Scene& scene, const LoaderSettings& settings) {
    engine::Engine& engine = scene.engine();
    // A root of the scene being built: a screen-filling canvas.
    engine::GameObject* root = engine.CreateObjectWith<engine::RectTransform>("Fader");
    kit::AddCanvas(*root).set_sortingOrder(kFaderSortingOrder);
    engine::GameObject* cover =
        engine.CreateObjectWith<engine::RectTransform>("Cover", root->transform());
    auto* rect = static_cast<engine::RectTransform*>(cover->transform());
    // Anchors on the parent's opposite corners with a zero sizeDelta keep the cover exactly as
    // large as the canvas, whatever its size.
    rect->set_anchorMin({0, 0});
    rect->set_anchorMax({1, 1});
    rect->set_sizeDelta({0, 0});
    auto* image = cover->AddComponent<engine::Image>();
    image->set_color(settings.fadeColor);
    // While covering, a press lands on the cover, not on the game behind it.
    image->set_raycastTarget(true);
    auto* fader = root->AddComponent<Core::Fader>();
    fader->fadeInDuration = settings.fadeInDuration;
    fader->fadeOutDuration = settings.fadeOutDuration;
}

}  // namespace

void BuildLoaderScene(engine::Scene& scene) {
    const auto& settings = scene.engine().resources().Load<LoaderSettings>("Loader");
    Manager<Core::VN_EventSystem_Mediator>(scene);
    Manager<Core::VN_DataControl_UserDataController>(scene);
    // The flag is written after AddComponent returns, so anything the component does during the
    // add still sees its own default.
    Manager<Core::VN_GameManagement_GameManager>(scene)->openLoadingScreen =
        settings.openLoadingScreen;
    Manager<Core::VN_Coinsystem_CoinManager>(scene);
    Manager<MVDecimalMoneyController>(scene);
    Manager<Core::VN_Audio_Manager>(scene);
    Manager<Vibration>(scene);
    Manager<Core::VN_Input_InputManager>(scene);
    feedback::BuildFeedbackManager(scene);
    BuildFader(scene, settings);
    feedback::BuildFeedbackOverlay(scene);
    Manager<BaseProject::SDK::Ads::VN_Ads_Manager>(scene);
    Manager<BaseProject::SDK::VN_Analytics_Manager>(scene);
    Manager<BaseProject::ABTest::ABTestControl>(scene);
    // This call takes no scene, unlike its neighbours. It comes after ABTestControl has been
    // added.
    BaseProject::ABTest::VN_ABTest_LevelFunnelManager::InstantiateIfNull();
    Manager<Core::VN_DataControl_GameDataController>(scene);
    Manager<Core::VN_SceneManagement_LoaderDataPreparer>(scene);
    Manager<Core::VN_SceneManagement_SceneLoader>(scene);
    Manager<Core::VN_ProgressionSystem_ProgressionManager>(scene);
    Manager<BaseProject::VipLevels::VN_VipLevels_VipLevelDataProvider>(scene);
    Manager<BaseProject::DaySystem::VN_DaySystem_DaysDataManager>(scene);
    Manager<BaseProject::StoreSystem::VN_StoreSystem_StoreUpgradeManager>(scene);
    Manager<Morvane::Tavrin::Store::Tutorial::StoreOpenerAtLevel>(scene);
    // The object has a fixed name here, so Manager, which names objects after their type, does not
    // fit.
    scene.CreateObject("Notifications")
        ->AddComponent<Notifications::Scripts::system::NotificationsManager>();
}

}  // namespace content
