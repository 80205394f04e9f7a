#pragma once
// A level's UI scene as the game builds it (HUD, screens, UI manager, guide) on a portrait
// phone, with the ads manager's one integration, the interstitials and next-level requests
// written down, and real taps on buttons found by their object names.

#include <string>

#include "content/scenes/level_ui/level_ui_scene.h"
#include "economy/coin_manager.h"
#include "foundation/events/ad_events.h"
#include "foundation/events/level_events.h"
#include "platform/game_object.h"
#include "platform/input/pointer_input.h"
#include "platform/ui/rect_transform.h"
#include "sdk/ads/ads_manager.h"
#include "sdk/sdk_fixture.h"
#include "ui/ui_manager.h"

namespace levelflow_test {

using Core::UISystem::ScreenCode;

// Counts the interstitials asked for and the next-level requests.
class Requests : public engine::Component {
  public:
    int interstitials = 0;
    int nextLevel = 0;
    void OnEnable() override {
        Core::Events::AdEvents::VN_Events_Ads_LoadAndShowInterstitial::Subscribe(
            this, &Requests::Interstitial);
        Core::Events::LevelEvents::VN_Events_Level_LoadCurrentProgressionEvent::Subscribe(
            this, &Requests::NextLevel);
    }
    void OnDisable() override {
        Core::Events::AdEvents::VN_Events_Ads_LoadAndShowInterstitial::Unsubscribe(
            this, &Requests::Interstitial);
        Core::Events::LevelEvents::VN_Events_Level_LoadCurrentProgressionEvent::Unsubscribe(
            this, &Requests::NextLevel);
    }
    void Interstitial(std::string, std::function<void()>) { ++interstitials; }
    void NextLevel() { ++nextLevel; }
};

class LevelScreensFixture : public sdk_test::SdkFixture {
  protected:
    explicit LevelScreensFixture(
        content::level_ui::LevelUiKind kind = content::level_ui::LevelUiKind::Regular) {
        game->screen().width = 1080;
        game->screen().height = 1920;
        BaseProject::SDK::Ads::VN_Ads_Manager::Instance();
        requests = game->CreateObject("Requests")->AddComponent<Requests>();
        game->scenes().Register("LevelUi", [this, kind](engine::Scene& scene) {
            ui = &content::level_ui::BuildLevelUi(scene, kind);
        });
        game->scenes().LoadScene("LevelUi");
        Frames(2);
    }

    Core::VN_Coinsystem_CoinManager& Coins() {
        return *Core::VN_Coinsystem_CoinManager::Instance();
    }
    void Frames(int n) { game->RunFrames(n, kFrame); }
    void Seconds(float s) { Frames(static_cast<int>(s / kFrame)); }

    // The first object of that name in the UI, active or not.
    engine::GameObject* Find(const std::string& name) const {
        return Find(*ui->gameObject(), name);
    }
    static engine::GameObject* Find(engine::GameObject& in, const std::string& name) {
        if (in.name() == name) {
            return &in;
        }
        for (const auto& child : in.children()) {
            if (engine::GameObject* found = Find(*child, name)) {
                return found;
            }
        }
        return nullptr;
    }
    // A finger's press and release on the middle of the named object, then a few frames.
    void Tap(const std::string& name) {
        engine::GameObject* object = Find(name);
        ASSERT_NE(object, nullptr) << name;
        auto corners = static_cast<engine::RectTransform*>(object->transform())->GetWorldCorners();
        engine::Vec2 at{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
        float now = game->clock().unscaledTime;
        game->Subsystem<engine::PointerInput>().PlayScript(
            {{now + 0.25f * kFrame, now + 1.5f * kFrame, at, at}});
        Frames(3);
    }
    bool Active(const std::string& name) const {
        engine::GameObject* object = Find(name);
        return object && object->activeInHierarchy();
    }

    static constexpr float kFrame = 1.0f / 60.0f;
    Core::UISystem::VN_UISystem_UIManager* ui = nullptr;
    Requests* requests = nullptr;
};

}  // namespace levelflow_test
