/*
 * Makes two pieces that the level's screens share, both resting on an image that takes taps: a
 * shade that stops them, and a text button that turns them into clicks.
 */
#include "content/scenes/level_ui/level_screens.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/screen_cover.h"

namespace content::level_ui {

engine::Image& Shade(kit::UiKit& ui, engine::Transform& parent, std::string_view color) {
    engine::RectTransform& rect = ui.Group(parent, "Shade", kit::Place::Fill());
    // To the screen's edges, also for screens laid out inside the safe area.
    rect.gameObject()->AddComponent<engine::ScreenCover>()->Fit();
    auto* image = rect.gameObject()->AddComponent<engine::Image>();
    image->set_color(ui.style().Color(color));
    // Taps that miss the screen's own buttons end here instead of reaching what lies behind.
    image->set_raycastTarget(true);
    return *image;
}

kit::KitButton TextButton(kit::UiKit& ui, engine::Transform& parent, std::string name,
                          std::string_view look, std::string text, const kit::Place& place) {
    kit::KitButton out;
    out.rect = &ui.Group(parent, std::move(name), place);
    out.face = out.rect->gameObject()->AddComponent<engine::Image>();
    // Alpha 0 hides the face, yet it still takes taps over the whole place, not just on the
    // letters.
    out.face->set_color({1, 1, 1, 0});
    out.face->set_raycastTarget(true);
    out.button = out.rect->gameObject()->AddComponent<engine::Button>();
    out.button->set_targetGraphic(out.face);
    out.label = &ui.Label(*out.rect, "Label", look, std::move(text), kit::Place::Fill());
    // There is no inner group for the content, so it is the button's own rect.
    out.content = out.rect;
    return out;
}

}  // namespace content::level_ui
