/*
 * Creates UI objects, places them and gives them components set from the style sheet. Most
 * builders go through Make, which creates an object with a rect and applies its Place; Group,
 * AddImage and AddLabel build on that, and Panel and Button are assembled from those. Back layers
 * are created before the faces that lie over them. Sizes are read while building, so a canvas is
 * fitted to the screen, and a safe area fitted in turn, before anything is put inside.
 */
#include "content/ui_kit/ui_kit.h"

#include <map>
#include <utility>

#include "content/ui_kit/follow_tint.h"
#include "platform/ui/canvas.h"
#include "platform/ui/outline.h"
#include "platform/ui/safe_area.h"
#include "platform/ui/sprite_shapes.h"

namespace content::kit {

namespace {

using engine::Vec2;

// One sliced sprite per corner radius, shared by every panel and button that uses it.
std::shared_ptr<const engine::Sprite> RoundedSprite(int radius) {
    static std::map<int, std::shared_ptr<const engine::Sprite>> made;
    auto& sprite = made[radius];
    if (!sprite) {
        sprite = engine::MakeRoundedRectSprite("rounded_" + std::to_string(radius), radius);
    }
    return sprite;
}

// Panel names its face with this and FaceOf finds it by the same name, so the two must keep
// sharing it.
constexpr const char* kFace = "Face";

}  // namespace

Place Place::At(Vec2 anchor, Vec2 position, Vec2 size) {
    Place p;
    p.anchor = anchor;
    p.position = position;
    p.size = size;
    return p;
}

Place Place::Sized(Vec2 size) {
    return At({0.5f, 0.5f}, {0, 0}, size);
}

Place Place::Fill(float inset) {
    Place p;
    p.stretch = true;
    p.anchor = {0, 0};
    p.anchorMax = {1, 1};
    // On a stretched rect the size is added to the span between the anchors: an inset of 10 gives
    // -20, so a parent 300 wide leaves 280.
    p.size = {-2 * inset, -2 * inset};
    return p;
}

Place Place::Bottom(float height) {
    Place p;
    p.stretch = true;
    p.anchor = {0, 0};
    p.anchorMax = {1, 0};
    p.size = {0, height};
    // The pivot is the centre, so a band 80 tall is raised 40 to rest on the parent's edge.
    p.position = {0, height / 2};
    return p;
}

// Keeps Bottom's stretch and size, then moves both anchors to the top edge and sets the centre
// half the height below it.
Place Place::Top(float height) {
    Place p = Bottom(height);
    p.anchor = {0, 1};
    p.anchorMax = {1, 1};
    p.position = {0, -height / 2};
    return p;
}

void Place::ApplyTo(engine::RectTransform& rect) const {
    rect.set_anchorMin(anchor);
    rect.set_anchorMax(stretch ? anchorMax : anchor);
    rect.set_pivot(pivot);
    rect.set_sizeDelta(size);
    rect.set_anchoredPosition(position);
}

// The cast is unchecked: the object must have been created with a RectTransform, as Make and
// Canvas do.
engine::RectTransform& RectOf(engine::GameObject& object) {
    return *static_cast<engine::RectTransform*>(object.transform());
}

engine::Canvas& AddCanvas(engine::GameObject& object) {
    auto* canvas = object.AddComponent<engine::Canvas>();
    // Scaling comes from the loaded sheet, not from a kit's own style, so a kit built with another
    // style still gets the same canvas.
    canvas->set_scaling(object.engine().resources().Load<UiStyle>(UiStyle::kResourceName).canvas);
    return *canvas;
}

// The kit keeps a reference to the sheet, not a copy, so the sheet must outlive it.
UiKit::UiKit(engine::Engine& engine)
    : UiKit(engine, engine.resources().Load<UiStyle>(UiStyle::kResourceName)) {}

engine::GameObject& UiKit::Make(engine::Transform& parent, std::string name, const Place& place) {
    engine::GameObject* object =
        _engine.CreateObjectWith<engine::RectTransform>(std::move(name), &parent);
    place.ApplyTo(RectOf(*object));
    return *object;
}

engine::Image& UiKit::AddImage(engine::Transform& parent, std::string name, const Place& place,
                               engine::Color color, int radius) {
    auto* image = Make(parent, std::move(name), place).AddComponent<engine::Image>();
    image->set_color(color);
    if (radius > 0) {
        image->set_sprite(RoundedSprite(radius));
        image->set_type(engine::ImageType::Sliced);
    }
    // Images start out letting taps through; Panel and Button turn this back on for their faces.
    image->set_raycastTarget(false);
    return *image;
}

engine::RectTransform& UiKit::Canvas(std::string name, int sortingOrder, bool active) {
    engine::GameObject* object = _engine.CreateObjectWith<engine::RectTransform>(std::move(name));
    // Switched off before the canvas component is added, so what is built below starts under an
    // inactive root.
    if (!active) {
        object->SetActive(false);
    }
    engine::Canvas* canvas = &AddCanvas(*object);
    canvas->set_sortingOrder(sortingOrder);
    // Builders measure their parents' rects: give the canvas the screen's size now.
    canvas->FitToScreen();
    return RectOf(*object);
}

engine::RectTransform& UiKit::SafeArea(engine::RectTransform& canvas) {
    engine::GameObject& area = Make(canvas, "SafeArea", Place::Fill());
    auto* safe = area.AddComponent<engine::SafeArea>();
    safe->minimumMargin = _style.safeMargin;
    // Now, not when it wakes: builders below measure this rect.
    safe->Fit();
    return RectOf(area);
}

engine::RectTransform& UiKit::Group(engine::Transform& parent, std::string name,
                                    const Place& place) {
    return RectOf(Make(parent, std::move(name), place));
}

engine::RectTransform& UiKit::Panel(engine::Transform& parent, std::string name,
                                    std::string_view lookName, const Place& place) {
    const PanelLook& look = _style.Panel(lookName);
    engine::RectTransform& panel = Group(parent, std::move(name), place);
    if (look.shadow) {
        // Growth applies to both sides, so 6 makes the shadow 12 wider and 12 taller than the
        // panel.
        float grow = 2 * look.shadow->grow;
        Place shadow = Place::Fill();
        shadow.size = {grow, grow};
        shadow.position = look.shadow->offset;
        AddImage(panel, "Shadow", shadow, look.shadow->color, look.radius);
    }
    Place face = Place::Fill();
    if (look.edgeDepth > 0) {
        AddImage(panel, "Edge", face, look.edge, look.radius);
        // The face sits on the lip's top: the panel's rect less the lip's depth at the bottom.
        face.size = {0, -look.edgeDepth};
        // With a depth of 8 the face is 8 shorter and its centre 4 higher: the tops line up and 8
        // of the edge shows below.
        face.position = {0, look.edgeDepth / 2};
    }
    AddImage(panel, kFace, face, look.color, look.radius).set_raycastTarget(true);
    return panel;
}

engine::Image* UiKit::FaceOf(engine::RectTransform& panel) {
    engine::Transform* face = panel.Find(kFace);
    return face ? face->gameObject()->GetComponent<engine::Image>() : nullptr;
}

// Shared by Label and RichLabel, so both text types take a look the same way; an outline component
// is added only when the look has one.
template <class TText>
TText& UiKit::AddLabel(engine::Transform& parent, std::string name, std::string_view lookName,
                       std::string text, const Place& place, engine::TextAlignment alignment) {
    const LabelLook& look = _style.Label(lookName);
    engine::GameObject& object = Make(parent, std::move(name), place);
    auto* label = object.AddComponent<TText>();
    label->set_text(std::move(text));
    label->set_fontSize(look.fontSize);
    label->set_color(look.color);
    label->set_alignment(alignment);
    label->set_raycastTarget(false);
    if (look.outline) {
        auto* outline = object.AddComponent<engine::Outline>();
        outline->set_effectColor(look.outline->color);
        outline->set_effectDistance(look.outline->distance);
    }
    return *label;
}

engine::Text& UiKit::Label(engine::Transform& parent, std::string name, std::string_view look,
                           std::string text, const Place& place, engine::TextAlignment alignment) {
    return AddLabel<engine::Text>(parent, std::move(name), look, std::move(text), place, alignment);
}

engine::RichText& UiKit::RichLabel(engine::Transform& parent, std::string name,
                                   std::string_view look, std::string text, const Place& place,
                                   engine::TextAlignment alignment) {
    return AddLabel<engine::RichText>(parent, std::move(name), look, std::move(text), place,
                                      alignment);
}

engine::Image& UiKit::IconImage(engine::Transform& parent, std::string name, Icon icon,
                                const Place& place) {
    return Picture(parent, std::move(name), IconSprite(icon, _style.icons), place);
}

engine::Image& UiKit::Picture(engine::Transform& parent, std::string name,
                              std::shared_ptr<const engine::Sprite> sprite, const Place& place) {
    engine::Image& image = AddImage(parent, std::move(name), place, engine::Color::White(), 0);
    image.set_sprite(std::move(sprite));
    image.set_preserveAspect(true);
    return image;
}

// The rect carries the button, tint and press components. Shade and Face are its children, shade
// first, and Content is a child of Face, so whatever a screen adds there belongs to the face.
KitButton UiKit::Button(engine::Transform& parent, std::string name, std::string_view lookName,
                        const ButtonContent& content, const Place& place) {
    const ButtonLook& look = _style.Button(lookName);
    const ButtonCommon& common = _style.button;
    KitButton out;
    out.rect = &Group(parent, std::move(name), place);
    engine::GameObject& object = *out.rect->gameObject();
    // The shade is the button's side, seen below its face; pressing scales the two together.
    engine::Image& shade = AddImage(*out.rect, "Shade", Place::Fill(), look.shade, look.radius);
    Place face = Place::Fill();
    face.size = {0, -common.shadeDepth};
    face.position = {0, common.shadeDepth / 2};
    out.face = &AddImage(*out.rect, kFace, face, look.face, look.radius);
    out.face->set_raycastTarget(true);
    out.button = object.AddComponent<engine::Button>();
    out.button->set_targetGraphic(out.face);
    // Read, changed and written back, so the other state colours keep their values.
    engine::ColorSet colors = out.button->colors();
    colors.disabledColor = common.disabledColor;
    out.button->set_colors(colors);
    // The button's target graphic is the face alone; this links the shade to it so that the side
    // follows the face's tint.
    auto* follow = object.AddComponent<FollowTint>();
    follow->source = out.face;
    follow->target = &shade;
    out.press = object.AddComponent<PressScale>();
    out.press->pressedScale = common.pressedScale;
    out.press->pressSeconds = common.pressSeconds;
    out.press->releaseSeconds = common.releaseSeconds;
    // Read after the place is applied; a stretched place needs its parent sized by now. Content
    // gets the face's height: a button 100 tall with a shade of 8 leaves 92.
    Vec2 size = out.rect->rect().size();
    out.content = &Group(*out.face->transform(), "Content", Place::Fill());
    FillContent(out, look, content, {size.x, size.y - common.shadeDepth});
    return out;
}

void UiKit::FillContent(KitButton& out, const ButtonLook& look, const ButtonContent& content,
                        Vec2 size) {
    const ButtonCommon& common = _style.button;
    auto* row = out.content->gameObject()->AddComponent<engine::LayoutGroup>();
    row->spacing = common.gap;
    // For a content size of 300 by 92, a gap of 10 and an icon size of 64, the height allows 72,
    // so the icon stays 64. Free width starts at 280 and drops to 206 after the icon and its gap.
    float icon = std::min(static_cast<float>(common.iconSize), size.y - 2 * common.gap);
    float free = size.x - 2 * common.gap;
    // An icon wins when a picture is given too.
    if (content.icon || content.picture) {
        out.icon =
            content.icon
                ? &IconImage(*out.content, "Icon", *content.icon, Place::Sized({icon, icon}))
                : &Picture(*out.content, "Icon", content.picture, Place::Sized({icon, icon}));
        free -= icon + common.gap;
    }
    float textHeight = size.y - 2 * common.gap;
    // A price leaves the label half of the free width: 103 of 206.
    float labelWidth = content.price.empty() ? free : free * 0.5f;
    if (!content.label.empty()) {
        out.label = &Label(*out.content, "Label", look.label, content.label,
                           Place::Sized({labelWidth, textHeight}));
    }
    if (!content.price.empty()) {
        // The coin scales with the price's font: size 40 gives 44.
        float coin = _style.Label(look.price).fontSize * 1.1f;
        float priceWidth = (content.label.empty() ? free : free - labelWidth - common.gap) - coin;
        IconImage(*out.content, "PriceCoin", Icon::Coin, Place::Sized({coin, coin}));
        out.price =
            &Label(*out.content, "Price", look.price, content.price,
                   Place::Sized({priceWidth, textHeight}), engine::TextAlignment::MiddleLeft);
    }
    row->Arrange();
}

engine::LayoutGroup& UiKit::Row(engine::Transform& parent, std::string name,
                                std::string_view spacing, const Place& place) {
    auto* row = Make(parent, std::move(name), place).AddComponent<engine::LayoutGroup>();
    row->axis = engine::LayoutAxis::Horizontal;
    row->spacing = _style.Spacing(spacing);
    return *row;
}

engine::LayoutGroup& UiKit::Column(engine::Transform& parent, std::string name,
                                   std::string_view spacing, const Place& place) {
    // Built as a row and then switched; it has no children yet, so nothing has been lined up the
    // wrong way.
    engine::LayoutGroup& column = Row(parent, std::move(name), spacing, place);
    column.axis = engine::LayoutAxis::Vertical;
    return column;
}

}  // namespace content::kit
