/*
 * Builds whole gallery pages from lists of sections. The two scene functions ask for the event
 * system and make a root canvas, while BuildUiGalleryPage takes a canvas the caller already has;
 * all end in BuildGalleryPage. That lays down the sky and the title, adds up the card heights,
 * lets BuildSection make a card for each section and call its builder, and at last scales the
 * column to the room left. Card heights come from CardHeight both when summed and when built, so
 * the scale matches what is on the page.
 */
#include "content/development/ui_gallery/ui_gallery_scene.h"

#include <algorithm>

#include "content/development/ui_gallery/gallery_sections.h"
#include "platform/engine.h"
#include "platform/ui/event_system.h"

namespace content {

namespace {

using engine::Vec2;
using kit::Place;

constexpr float kHeading = 64;
constexpr float kTitle = 130;

// A sky from a light top to a deeper bottom, so the cards stand off it.
std::shared_ptr<const engine::Sprite> SkySprite(engine::Color top, engine::Color bottom) {
    // Row 0 gets the bottom colour and row 127 the top one; dividing by 127 rather than 128 makes
    // the last row exactly `top`. Colour changes only with height, so 4 pixels of width are enough
    // to stretch over the screen.
    auto texture = engine::Texture::Generate("gallery_sky", 4, 128, [=](int, int y) {
        float t = static_cast<float>(y) / 127.0f;
        return engine::Color{bottom.r + (top.r - bottom.r) * t, bottom.g + (top.g - bottom.g) * t,
                             bottom.b + (top.b - bottom.b) * t, 1};
    });
    // Keeps filtering at the edges from wrapping round and mixing the top colour into the bottom
    // one.
    texture->wrapMode = engine::TextureWrapMode::Clamp;
    return engine::Sprite::FromTexture("gallery_sky", std::move(texture));
}

float CardHeight(const gallery::GallerySection& section, float padding) {
    return kHeading + section.height + 2 * padding;
}

void BuildSection(kit::UiKit& ui, engine::Transform& column, const gallery::GallerySection& section,
                  float width) {
    float padding = ui.style().Spacing("small");
    float height = CardHeight(section, padding);
    engine::RectTransform& card =
        ui.Panel(column, section.name, "card", Place::Sized({width, height}));
    // Placed by its centre from the card's top left corner: half the width across, then the
    // padding and half the heading down.
    ui.Label(card, "Heading", "heading", section.name,
             Place::At({0, 1}, {width / 2, -padding - kHeading / 2},
                       {width - 2 * ui.style().Spacing("large"), kHeading}),
             engine::TextAlignment::MiddleLeft);
    // Measured up from the card's bottom edge, so padding, area, heading and padding again add up
    // to CardHeight with no overlap.
    engine::RectTransform& area =
        ui.Group(card, "Area",
                 Place::At({0.5f, 0}, {0, padding + section.height / 2}, {width, section.height}));
    // Runs after the area has its size, because a builder may read area.rect(), as the options
    // section does.
    section.build(ui, area);
}

}  // namespace

void BuildUiGalleryScene(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    engine.Subsystem<engine::EventSystem>();
    BuildUiGalleryPage(kit::UiKit(engine).Canvas(kUiGalleryScene));
}

void BuildUiGalleryPage(engine::RectTransform& canvas) {
    BuildGalleryPage(canvas, "UI KIT", gallery::GallerySections());
}

void BuildWidgetGalleryScene(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    engine.Subsystem<engine::EventSystem>();
    BuildGalleryPage(kit::UiKit(engine).Canvas(kWidgetGalleryScene), "WIDGETS",
                     gallery::WidgetSections());
}

void BuildGalleryPage(engine::RectTransform& canvas, const std::string& title,
                      const std::vector<gallery::GallerySection>& sections) {
    kit::UiKit ui(canvas.gameObject()->engine());
    // The tiny sky texture has to stretch over the whole canvas, so its own proportions are given
    // up.
    ui.Picture(canvas, "Sky", SkySprite(ui.style().Color("sky"), ui.style().Color("blue")),
               Place::Fill())
        .set_preserveAspect(false);
    engine::RectTransform& safe = ui.SafeArea(canvas);
    ui.Label(safe, "Title", "title", title, Place::Top(kTitle));

    // The same spacing name as the column below; a different one there would make the total wrong.
    float gap = ui.style().Spacing("medium");
    float total = 0;
    for (const gallery::GallerySection& section : sections) {
        total += CardHeight(section, ui.style().Spacing("small")) + gap;
    }
    engine::RectTransform& page = ui.Group(safe, "Sections", Place::Fill());
    page.set_anchorMax({1, 1});
    // Takes the title's 130 units off the height; moving the page down by half of that, 65, leaves
    // the bottom edge in place and brings the top edge under the title.
    page.set_sizeDelta({0, -kTitle});
    page.set_anchoredPosition({0, -kTitle / 2});
    engine::LayoutGroup& column = ui.Column(page, "Column", "medium", Place::Fill());
    column.alongAxis = engine::LayoutAlign::Start;
    // Pinned at the top, so a shrunk page still starts under the title.
    static_cast<engine::RectTransform*>(column.transform())->set_pivot({0.5f, 1});
    static_cast<engine::RectTransform*>(column.transform())->set_anchoredPosition({0, 0});
    float width = page.rect().width;
    for (const gallery::GallerySection& section : sections) {
        BuildSection(ui, *column.transform(), section, width);
    }
    // More sections than the page holds: the page shrinks to fit rather than spill off.
    float room = page.rect().height;
    // With 1500 units of room and a total of 2000 the scale is 0.75, in width as well as height.
    // The outer limit keeps a short page from being enlarged, and the inner one avoids dividing by
    // zero when there are no sections.
    float scale = std::min(1.0f, room / std::max(total, 1.0f));
    column.transform()->set_localScale({scale, scale, 1});
    column.Arrange();
}

}  // namespace content
