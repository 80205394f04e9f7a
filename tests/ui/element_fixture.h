#pragma once
// A portrait screen canvas and helpers to build UI elements with show and hide animations and
// to play whole seconds of frames, for the tests of the game's UI framework.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/ui/rect_transform.h"
#include "ui/ui_element.h"
#include "ui/ui_fixture.h"

namespace ui_system_test {

class ElementFixture : public ::testing::Test {
  protected:
    ElementFixture() { game.clock().maximumDeltaTime = 1; }

    // Frames of an eighth of a second: sums of them are exact in floats.
    static constexpr float kFrame = 0.125f;
    // The panel's place and size when built, in canvas units.
    static constexpr engine::Vec2 kPlace{540, 960};
    static constexpr engine::Vec2 kSize{400, 200};

    void Seconds(float seconds) {
        for (long i = std::lround(seconds / kFrame); i > 0; --i) {
            game.Step(kFrame);
        }
    }

    // An object under `parent` (default: the canvas) placed at kPlace, sized kSize.
    engine::GameObject* MakePanel(const std::string& name, engine::Transform* parent = nullptr) {
        engine::GameObject* object = game.CreateObjectWith<engine::RectTransform>(
            name, parent ? parent : ui.canvas->transform());
        auto* rect = static_cast<engine::RectTransform*>(object->transform());
        rect->set_anchorMin({0, 0});
        rect->set_anchorMax({0, 0});
        rect->set_sizeDelta(kSize);
        rect->set_anchoredPosition(kPlace);
        return object;
    }

    template <class TElement = Core::UISystem::VN_UISystem_UIElement>
    TElement* MakeElement(const std::string& id, engine::Transform* parent = nullptr) {
        auto* element = MakePanel(id, parent)->AddComponent<TElement>();
        element->id = id;
        return element;
    }

    ui_test::UiFixture ui;
    engine::Engine& game = ui.game;
};

inline engine::RectTransform& RectOf(const engine::GameObject& object) {
    return *static_cast<engine::RectTransform*>(object.transform());
}

// Values compared within a hair of float rounding.
inline void ExpectNear(const std::vector<float>& actual, const std::vector<float>& expected,
                       const std::string& what) {
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i], expected[i], 1e-3f) << what << ", value " << i;
    }
}

}  // namespace ui_system_test
