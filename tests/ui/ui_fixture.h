#pragma once
// A screen canvas on a portrait phone screen, with helpers to place images and to tap.

#include <string>

#include "platform/engine.h"
#include "platform/input/pointer_input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace ui_test {

class UiFixture {
  public:
    explicit UiFixture(int width = 1080, int height = 1920) {
        game.screen().width = width;
        game.screen().height = height;
        canvas = MakeCanvas("Canvas", 0);
    }

    engine::Canvas* MakeCanvas(const std::string& name, int sortingOrder) {
        engine::GameObject* object = game.CreateObjectWith<engine::RectTransform>(name);
        auto* c = object->AddComponent<engine::Canvas>();
        c->set_sortingOrder(sortingOrder);
        return c;
    }

    // An image centred at `centre` (canvas units from the canvas's lower-left corner).
    engine::Image* MakeImage(const std::string& name, engine::Vec2 centre, engine::Vec2 size,
                             engine::Transform* parent = nullptr) {
        engine::GameObject* object = game.CreateObjectWith<engine::RectTransform>(
            name, parent ? parent : canvas->transform());
        auto* rt = static_cast<engine::RectTransform*>(object->transform());
        if (!parent) {
            rt->set_anchorMin({0, 0});
            rt->set_anchorMax({0, 0});
        }
        rt->set_sizeDelta(size);
        rt->set_anchoredPosition(centre);
        return object->AddComponent<engine::Image>();
    }

    // A press and release within the next frame.
    void Tap(engine::Vec2 screenPoint) { Press(screenPoint, screenPoint, 0); }

    // Pressed at `from` during the next frame, lifted at `to` `framesHeld` frames later.
    void Press(engine::Vec2 from, engine::Vec2 to, int framesHeld) {
        float now = game.clock().unscaledTime;
        pointer().PlayScript(
            {{now + 0.25f * kFrame, now + (0.5f + framesHeld) * kFrame, from, to}});
        game.RunFrames(framesHeld + 1, kFrame);
    }

    engine::PointerInput& pointer() { return game.Subsystem<engine::PointerInput>(); }

    static constexpr float kFrame = 1.0f / 60.0f;
    engine::Engine game;
    engine::Canvas* canvas;
};

}  // namespace ui_test
