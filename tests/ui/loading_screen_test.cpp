// The loading scene's routine and the screens it puts up: however the first frames of the
// loaded scenes are ordered, every initialiser hears the request.

#include <gtest/gtest.h>

#include "foundation/events/ad_events.h"
#include "foundation/events/level_events.h"
#include "platform/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "ui/loading/fake_loading_scene_initializer.h"
#include "ui/loading/loading_screen_initializer.h"
#include "ui/ui_screen.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Heard {
    Heard() {
        Core::Events::AdEvents::VN_Events_Ads_LoadAndSetBanner::Subscribe(this, &Heard::Banner);
        Core::Events::LevelEvents::VN_Events_Level_LoadCurrentProgressionEvent::Subscribe(
            this, &Heard::Load);
    }
    // The subscriptions hold this object's address, so they must end before it dies. The test
    // declares Heard after the engine, so Heard is destroyed first.
    ~Heard() {
        Core::Events::AdEvents::VN_Events_Ads_LoadAndSetBanner::Unsubscribe(this, &Heard::Banner);
        Core::Events::LevelEvents::VN_Events_Level_LoadCurrentProgressionEvent::Unsubscribe(
            this, &Heard::Load);
    }
    // A request with true counts 1 and one with false counts 100, so a total of 1 can only mean a
    // single true and no false.
    void Banner(bool on) { banners += on ? 1 : 100; }
    void Load() { loadAt = engine::Engine::Current().clock().time; }
    int banners = 0;
    // Stays -1 until the level event is heard; a repeat would overwrite it with the later time.
    float loadAt = -1;
};

// A loading screen, down, with its bar, and the fake initialiser that puts it up.
UISystem::VN_UIComponents_FakeLoadingScreenInitializer* MakeScreen(engine::Scene& scene) {
    engine::Engine& game = scene.engine();
    engine::GameObject* root = game.CreateObjectWith<engine::RectTransform>("Canvas");
    engine::GameObject* screen =
        game.CreateObjectWith<engine::RectTransform>("Screen", root->transform());
    // The screen starts inactive, so finding it active later shows that something raised it.
    screen->SetActive(false);
    auto* initializer =
        root->AddComponent<UISystem::VN_UIComponents_FakeLoadingScreenInitializer>();
    initializer->loadingScreen = screen->AddComponent<Core::UISystem::VN_UISystem_UIScreen>();
    auto* fill = game.CreateObjectWith<engine::RectTransform>("Fill", screen->transform())
                     ->AddComponent<engine::Image>();
    // Emptied here so that the later check for 1 cannot pass on the image's starting value.
    fill->set_fillAmount(0);
    initializer->fill = fill;
    return initializer;
}

TEST(LoadingScreen, EveryScreenComesUpAndTheLevelIsAskedForAfterTheDuration) {
    engine::Engine game;
    Heard heard;
    // Each scene's builder adds its own initialiser here. Held as Refs, they are tested in the
    // loop below before anything is dereferenced.
    std::vector<engine::Ref<UISystem::VN_UIComponents_FakeLoadingScreenInitializer>> screens;
    // The loading scene's starter comes first, so its first frame runs before the screens'.
    game.scenes().Register("Core", [&](engine::Scene& scene) {
        auto* loading =
            scene.CreateObject("Loading")
                ->AddComponent<Core::Extras::VN_LoadingScreen_FakeLoadingSceneInitializer>();
        // In seconds; the waits to 2.9 and 3.1 below bracket this value, so changing it means
        // moving them too.
        loading->duration = 3;
        screens.emplace_back(MakeScreen(scene));
    });
    game.scenes().Register("UI",
                           [&](engine::Scene& scene) { screens.emplace_back(MakeScreen(scene)); });
    game.scenes().LoadScene("Core");
    game.scenes().LoadScene("UI");
    game.Step(kFrame);
    float start = game.clock().time;
    game.Step(kFrame);
    for (auto& screen : screens) {
        ASSERT_TRUE(screen);
        EXPECT_TRUE(screen->loadingScreen->gameObject()->activeSelf()) << "every screen is up";
    }
    EXPECT_EQ(heard.banners, 1) << "the banner is asked for at once";
    // Overshoots by at most one frame, to about 2.917, so the next checks still fall before 3.
    while (game.clock().time - start < 2.9f) {
        game.Step(kFrame);
    }
    EXPECT_EQ(heard.loadAt, -1) << "not before the duration";
    EXPECT_FLOAT_EQ(screens[0]->fill->fillAmount(), 1) << "the bar filled within a second";
    while (game.clock().time - start < 3.1f) {
        game.Step(kFrame);
    }
    // The end of the wait is only noticed on a frame, so the time may be off by up to two frames,
    // about 0.033 seconds.
    EXPECT_NEAR(heard.loadAt - start, 3, 2 * kFrame);
}

}  // namespace
