#pragma once
// The builders every screen is made of, styled from the sheet "UiStyle": panels, labels,
// buttons, icons and pictures, rows and columns, safe-area margins. Each builds under the
// parent it is given and returns what a screen wires up, so a screen is a short function and
// moves with its parent. Looks ("card", "title", "primary") are the sheet's names.

#include <memory>
#include <string>
#include <string_view>

#include "content/hud/press_scale.h"
#include "content/ui_kit/kit_icons.h"
#include "content/ui_kit/ui_style.h"
#include "platform/engine.h"
#include "platform/render/animator.h"
#include "platform/render/particle_system.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/text.h"

namespace content::kit {

// Where a piece sits in its parent's rect: its pivot at `position` from the anchor point, at
// `size`; or, stretched, between two anchor points less `inset` on every side.
struct Place {
    engine::Vec2 anchor{0.5f, 0.5f};
    engine::Vec2 position{0, 0};
    engine::Vec2 size{100, 100};
    engine::Vec2 pivot{0.5f, 0.5f};
    bool stretch = false;
    engine::Vec2 anchorMax{0.5f, 0.5f};

    // At a point of the parent (0..1 each way), moved by `position`.
    static Place At(engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size);
    // Centred, at `size`: for children of rows and columns, which place them.
    static Place Sized(engine::Vec2 size);
    // The whole parent, less `inset` on each side.
    static Place Fill(float inset = 0);
    // A band across the parent's bottom or top, `height` tall.
    static Place Bottom(float height);
    static Place Top(float height);

    void ApplyTo(engine::RectTransform& rect) const;
};

// What a button shows: an icon or picture, a label, and a price with a coin before it. Any
// may be left out; present ones line up left to right.
struct ButtonContent {
    std::optional<Icon> icon;
    std::shared_ptr<const engine::Sprite> picture;
    std::string label;
    std::string price;
};

struct KitButton {
    engine::RectTransform* rect = nullptr;
    engine::Button* button = nullptr;
    engine::Image* face = nullptr;
    PressScale* press = nullptr;
    engine::Image* icon = nullptr;  // each null when the content has none
    engine::Text* label = nullptr;
    engine::Text* price = nullptr;
    // Where the content sits; screens add to it.
    engine::RectTransform* content = nullptr;
};

class UiKit {
  public:
    // Reads the sheet from the engine's resources (cached there).
    explicit UiKit(engine::Engine& engine);
    UiKit(engine::Engine& engine, const UiStyle& style) : _engine(engine), _style(style) {}

    const UiStyle& style() const { return _style; }
    engine::Engine& engine() const { return _engine; }

    // A screen canvas (portrait reference) at the root of the active scene, built inactive
    // when `active` is false. Returns its rect; put the screen under SafeArea(it).
    engine::RectTransform& Canvas(std::string name, int sortingOrder = 0, bool active = true);
    // A child filling the canvas less the phone's cut-outs and the sheet's margin.
    engine::RectTransform& SafeArea(engine::RectTransform& canvas);
    // An empty rect, to group and place pieces.
    engine::RectTransform& Group(engine::Transform& parent, std::string name, const Place& place);

    // A rounded panel with its lip and shadow; pieces built under the returned rect draw over
    // its face. The face takes taps (so taps on a panel do not reach the world).
    engine::RectTransform& Panel(engine::Transform& parent, std::string name, std::string_view look,
                                 const Place& place);
    // The face image of a panel built by Panel.
    static engine::Image* FaceOf(engine::RectTransform& panel);

    // Texts in a label look; they let taps through.
    engine::Text& Label(engine::Transform& parent, std::string name, std::string_view look,
                        std::string text, const Place& place,
                        engine::TextAlignment alignment = engine::TextAlignment::MiddleCenter);
    engine::RichText& RichLabel(
        engine::Transform& parent, std::string name, std::string_view look, std::string text,
        const Place& place, engine::TextAlignment alignment = engine::TextAlignment::MiddleCenter);

    // A code-drawn icon, or a picture, kept square inside its rect; they let taps through.
    engine::Image& IconImage(engine::Transform& parent, std::string name, Icon icon,
                             const Place& place);
    engine::Image& Picture(engine::Transform& parent, std::string name,
                           std::shared_ptr<const engine::Sprite> sprite, const Place& place);

    // A raised button in a button look that gives under the finger.
    KitButton Button(engine::Transform& parent, std::string name, std::string_view look,
                     const ButtonContent& content, const Place& place);

    // Lines up its children: `spacing` names a spacing of the sheet.
    engine::LayoutGroup& Row(engine::Transform& parent, std::string name, std::string_view spacing,
                             const Place& place);
    engine::LayoutGroup& Column(engine::Transform& parent, std::string name,
                                std::string_view spacing, const Place& place);

    // Confetti, sparkles: one emitter per colour of an effect look, over the UI. The returned
    // system plays and stops them all; looping looks play at once, bursts wait for Play().
    engine::ParticleSystem& Effect(engine::Transform& parent, std::string name,
                                   std::string_view look, const Place& place);
    // An animator on `target` running the named controller of "Animations".
    engine::Animator& Animate(engine::RectTransform& target, std::string_view controller);
    // The guide's hand with the ring it taps, run by the "TapGuide" controller (hidden until
    // a state is played); the fingertip is at the rect's middle, the ring fills the rect.
    engine::Animator& GuideHand(engine::Transform& parent, std::string name, const Place& place);

  private:
    engine::GameObject& Make(engine::Transform& parent, std::string name, const Place& place);
    engine::Image& AddImage(engine::Transform& parent, std::string name, const Place& place,
                            engine::Color color, int radius);
    template <class TText>
    TText& AddLabel(engine::Transform& parent, std::string name, std::string_view look,
                    std::string text, const Place& place, engine::TextAlignment alignment);
    void FillContent(KitButton& out, const ButtonLook& look, const ButtonContent& content,
                     engine::Vec2 size);

    engine::Engine& _engine;
    const UiStyle& _style;
};

// The rect transform of a UI object.
engine::RectTransform& RectOf(engine::GameObject& object);

// Makes `object` (made with a rect transform) a canvas that scales to the screen as the sheet
// says; every canvas of the game comes from here, so all of them agree on one screen.
engine::Canvas& AddCanvas(engine::GameObject& object);

}  // namespace content::kit
