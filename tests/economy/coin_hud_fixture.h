#pragma once
// The HUD's money as the game builds it (content::BuildCoinHud, tuned from CoinSystem.json) on
// a small phone screen, with a main camera, the input manager and a journal of hand-overs.

#include <string>
#include <vector>

#include "content/hud/coin_hud.h"
#include "economy/coin_manager.h"
#include "foundation/events/coin_events.h"
#include "foundation/events/event_listener.h"
#include "input/input_manager.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "support/game_fixture.h"

namespace economy_test {

// Notes each hand-over of flying-coin money with the frame it came in.
class HandOverSpy : public Core::VN_EventSystem_EventListener {
  public:
    struct HandOver {
        int frame;
        int coins;
    };
    std::vector<HandOver> handOvers;
    void SubscribeEvents() override {
        Core::Events::VN_Events_Coin_UpdateCoinEvent::Subscribe(this, &HandOverSpy::OnHandOver);
    }
    void UnsubscribeEvents() override {
        Core::Events::VN_Events_Coin_UpdateCoinEvent::Unsubscribe(this, &HandOverSpy::OnHandOver);
    }
    void OnHandOver(int coins) { handOvers.push_back({engine().clock().frameCount, coins}); }
    int Total() const {
        int sum = 0;
        for (const HandOver& h : handOvers) {
            sum += h.coins;
        }
        return sum;
    }
};

class CoinHudTest : public test_support::GameFixture {
  protected:
    static constexpr float kFrame = 1.0f / 60.0f;
    // Half the reference resolution, so canvas units and pixels differ by a factor of two.
    static constexpr int kWidth = 540, kHeight = 960;

    CoinHudTest() { Build(); }

    void Build() {
        game->screen().width = kWidth;
        game->screen().height = kHeight;
        engine::GameObject* cameraObject = game->CreateObject("Main Camera");
        cameraObject->set_tag(engine::Camera::kMainCameraTag);
        cameraObject->transform()->set_position({0, 8, -8});
        cameraObject->transform()->set_rotation(engine::Quat::Euler(45, 0, 0));
        camera = cameraObject->AddComponent<engine::Camera>();
        engine::GameObject* canvasObject = game->CreateObjectWith<engine::RectTransform>("HUD");
        canvasObject->AddComponent<engine::Canvas>();
        canvas = static_cast<engine::RectTransform*>(canvasObject->transform());
        hud = content::BuildCoinHud(*game, *canvas);
        spy = game->CreateObject("spy")->AddComponent<HandOverSpy>();
        coins = Core::VN_Coinsystem_CoinManager::Instance();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            game->Step(kFrame);
        }
    }
    static void Collect(engine::Vec3 at, int coinsToAdd) {
        Core::Events::VN_Events_Coin_CoinCollectEvent::Send(at, coinsToAdd);
    }
    // Icons under the counter that are active: flights in the air.
    int FlyingIcons() const {
        int flying = 0;
        for (const auto& child : hud.counterRect->gameObject()->children()) {
            flying += child->activeSelf() ? 1 : 0;
        }
        return flying;
    }
    int AllIcons() const {
        return static_cast<int>(hud.counterRect->gameObject()->children().size());
    }
    std::string CounterText() const { return hud.counter->counterText->GetContext(); }

    engine::Camera* camera = nullptr;
    engine::RectTransform* canvas = nullptr;
    content::CoinHud hud;
    HandOverSpy* spy = nullptr;
    Core::VN_Coinsystem_CoinManager* coins = nullptr;
};

}  // namespace economy_test
