#pragma once
// The game on a temporary save folder with a portrait screen canvas, helpers to build widgets
// switched off (so their fields are set before they wake), to tap the screen and to play
// seconds of frames.

#include <cmath>
#include <string>

#include "platform/engine.h"
#include "platform/input/pointer_input.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "support/game_fixture.h"

namespace widget_test {

class WidgetFixture : public test_support::GameFixture {
  protected:
    WidgetFixture() { MakeCanvas(); }

    // After Restart(): a new engine needs its own canvas.
    void MakeCanvas() {
        game->clock().maximumDeltaTime = 1;
        engine::GameObject* object = game->CreateObjectWith<engine::RectTransform>("Canvas");
        object->AddComponent<engine::Canvas>();
        canvas = static_cast<engine::RectTransform*>(object->transform());
    }

    // The world camera the input manager aims taps with; without one it hears no finger.
    void MakeMainCamera() {
        engine::GameObject* camera = game->CreateObject("Main Camera");
        camera->set_tag(engine::Camera::kMainCameraTag);
        camera->AddComponent<engine::Camera>();
    }

    // An object under `parent` (default: the canvas), centred at `centre` in canvas units from
    // the lower-left corner (from the parent's centre under another parent), `size` big.
    engine::GameObject* MakeRect(const std::string& name, engine::Vec2 centre = {540, 960},
                                 engine::Vec2 size = {200, 100},
                                 engine::Transform* parent = nullptr) {
        engine::GameObject* object =
            game->CreateObjectWith<engine::RectTransform>(name, parent ? parent : canvas);
        auto* rect = static_cast<engine::RectTransform*>(object->transform());
        if (!parent) {
            rect->set_anchorMin({0, 0});
            rect->set_anchorMax({0, 0});
        }
        rect->set_sizeDelta(size);
        rect->set_anchoredPosition(centre);
        return object;
    }

    // A tappable image with a UI button, as the kit's buttons are.
    engine::Button* MakeButton(const std::string& name, engine::Vec2 centre,
                               engine::Transform* parent = nullptr) {
        engine::GameObject* object = MakeRect(name, centre, {200, 100}, parent);
        object->AddComponent<engine::Image>();
        return object->AddComponent<engine::Button>();
    }

    // A press and release within the next frame.
    void Tap(engine::Vec2 screenPoint) {
        float now = game->clock().unscaledTime;
        game->Subsystem<engine::PointerInput>().PlayScript(
            {{now + 0.25f * kFrame, now + 0.5f * kFrame, screenPoint, screenPoint}});
        game->Step(kFrame);
    }
    void Seconds(float seconds) {
        for (long i = std::lround(seconds / kFrame); i > 0; --i) {
            game->Step(kFrame);
        }
    }

    // An eighth of a second: sums of frames are exact in floats.
    static constexpr float kFrame = 0.125f;
    engine::RectTransform* canvas = nullptr;
};

}  // namespace widget_test
