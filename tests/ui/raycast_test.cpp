/*
 * Checks which graphics a screen point hits, in what order, and how canvas groups change both hits
 * and alpha. Each test builds a fresh fixture and the same four overlapping images over it, then
 * changes one thing and compares the names returned by RaycastAll, topmost first. The order comes
 * from the canvas sorting order first and the hierarchy second. The last two tests use the same
 * images to follow the pointer and to multiply alpha down the tree.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/outline.h"
#include "ui/ui_fixture.h"

namespace {

using engine::CanvasGroup;
using engine::EventSystem;
using engine::Image;
using engine::Vec2;

constexpr Vec2 kCentre{540, 960};

// Reduces the hits to object names and keeps their order, so an expected list checks both what was
// hit and what lies on top.
std::vector<std::string> HitNames(ui_test::UiFixture& ui, Vec2 point) {
    std::vector<std::string> names;
    for (const auto& hit : ui.game.Subsystem<EventSystem>().RaycastAll(point)) {
        names.push_back(hit.gameObject->name());
    }
    return names;
}

// Two canvases over the screen's centre. The overlay canvas comes first in the hierarchy but
// sorts above; within the main canvas later siblings and children draw above earlier ones.
struct Layers {
    explicit Layers(ui_test::UiFixture& ui) {
        overlayCanvas = ui.MakeCanvas("OverlayCanvas", 5);
        // Make the overlay canvas the first root, before the fixture's canvas.
        overlayCanvas->transform()->SetAsFirstSibling();
        overlay = ui.MakeImage("overlay", kCentre, {100, 100}, nullptr);
        // After the move to its own canvas the image must still cover kCentre, since the tests
        // expect to hit it there.
        overlay->transform()->SetParent(overlayCanvas->transform(), true);
        back = ui.MakeImage("back", kCentre, {1000, 1000});
        icon = ui.MakeImage("icon", {0, 0}, {200, 200}, back->transform());
        // Made after back, so it draws above back and also above back's child icon. It spans x 390
        // to 690 and back spans 40 to 1040, which is why a point at x 940 hits back alone.
        front = ui.MakeImage("front", kCentre, {300, 300});
    }
    engine::Canvas* overlayCanvas;
    Image *overlay, *back, *icon, *front;
};

TEST(UIRaycast, TopmostFirstByCanvasOrderThenHierarchy) {
    ui_test::UiFixture ui;
    Layers layers(ui);
    EXPECT_EQ(HitNames(ui, kCentre),
              (std::vector<std::string>{"overlay", "front", "icon", "back"}));
    // Outside the small ones only the big panel is hit; off every graphic, nothing.
    EXPECT_EQ(HitNames(ui, {540 + 400, 960}), (std::vector<std::string>{"back"}));
    EXPECT_TRUE(HitNames(ui, {10, 10}).empty());

    // The overlay canvas is still the first root; only its sorting order drops from 5 to -1, which
    // puts its image below the whole main canvas.
    layers.overlayCanvas->set_sortingOrder(-1);
    EXPECT_EQ(HitNames(ui, kCentre),
              (std::vector<std::string>{"front", "icon", "back", "overlay"}));
    // As the earliest sibling, front now falls below back and icon together, but stays above
    // overlay because the canvas order is compared first.
    layers.front->transform()->SetAsFirstSibling();
    EXPECT_EQ(HitNames(ui, kCentre),
              (std::vector<std::string>{"icon", "back", "front", "overlay"}));
}

// One change to the standard layers and the full hit list at kCentre afterwards. With no change
// the list is overlay, front, icon, back.
struct SkipCase {
    const char* name;
    std::function<void(Layers&, ui_test::UiFixture&)> change;
    std::vector<std::string> expected;
};

TEST(UIRaycast, SkipsWhatThePointerCannotHit) {
    const std::vector<SkipCase> cases = {
        {"not a raycast target",
         [](Layers& l, auto&) { l.front->set_raycastTarget(false); },
         {"overlay", "icon", "back"}},
        {"disabled image",
         [](Layers& l, auto&) { l.front->set_enabled(false); },
         {"overlay", "icon", "back"}},
        {"inactive object",
         [](Layers& l, auto&) { l.back->gameObject()->SetActive(false); },
         {"overlay", "front"}},
        {"disabled canvas",
         [](Layers& l, auto&) { l.overlayCanvas->set_enabled(false); },
         {"front", "icon", "back"}},
        {"group that lets the pointer through covers its subtree",
         [](Layers& l, auto&) {
             // The group sits on back only, yet icon drops out as well, because it inherits the
             // setting from its parent.
             l.back->gameObject()->AddComponent<CanvasGroup>()->set_blocksRaycasts(false);
         },
         {"overlay", "front"}},
        {"a group that ignores its parents blocks again",
         [](Layers& l, auto&) {
             l.back->gameObject()->AddComponent<CanvasGroup>()->set_blocksRaycasts(false);
             // The icon's own group cuts it off from back's group, so icon is hit again while back
             // stays out.
             l.icon->gameObject()->AddComponent<CanvasGroup>()->set_ignoreParentGroups(true);
         },
         {"overlay", "front", "icon"}},
        {"a disabled group has no effect",
         [](Layers& l, auto&) {
             auto* group = l.back->gameObject()->AddComponent<CanvasGroup>();
             group->set_blocksRaycasts(false);
             group->set_enabled(false);
         },
         {"overlay", "front", "icon", "back"}},
        {"a transparent group still blocks",
         [](Layers& l, auto&) { l.back->gameObject()->AddComponent<CanvasGroup>()->set_alpha(0); },
         {"overlay", "front", "icon", "back"}},
        {"destroyed image, after the frame",
         [](Layers& l, ui_test::UiFixture& ui) {
             ui.game.Destroy(l.front->gameObject());
             ui.game.RunFrames(1);
         },
         {"overlay", "icon", "back"}},
    };
    for (const SkipCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new fixture for each case, because a destroyed or disabled object would otherwise
        // carry over into the next one.
        ui_test::UiFixture ui;
        Layers layers(ui);
        c.change(layers, ui);
        EXPECT_EQ(HitNames(ui, kCentre), c.expected);
    }
}

TEST(UIRaycast, PointerOverUIFollowsThePointer) {
    ui_test::UiFixture ui;
    Layers layers(ui);
    EventSystem& events = ui.game.Subsystem<EventSystem>();
    EXPECT_EQ(EventSystem::current(), &events);
    // This point lies left of back, whose edge is at x 40, so the press touches no graphic.
    ui.Press({10, 10}, {10, 10}, 1);
    EXPECT_FALSE(events.IsPointerOverUI());
    ui.Press(kCentre, kCentre, 1);
    EXPECT_TRUE(events.IsPointerOverUI());
    // The pointer was last over the images, so the false below comes from the disabled system and
    // not from a move.
    events.set_enabled(false);
    EXPECT_FALSE(events.IsPointerOverUI());
}

TEST(CanvasGroup, AlphaMultipliesDownToGraphicsAndTheirOutlines) {
    ui_test::UiFixture ui;
    Layers layers(ui);
    layers.icon->set_color({1, 0, 0, 0.5f});
    auto* outline = layers.icon->gameObject()->AddComponent<engine::Outline>();
    layers.back->gameObject()->AddComponent<CanvasGroup>()->set_alpha(0.5f);
    auto* inner = layers.icon->gameObject()->AddComponent<CanvasGroup>();
    inner->set_alpha(0.5f);
    // The icon's own 0.5 times its group's 0.5 times the parent group's 0.5 gives 0.125. The
    // outline then renders at half of that, 0.0625, while front lies outside both groups and keeps
    // 1.
    EXPECT_FLOAT_EQ(layers.icon->renderedColor().a, 0.125f);
    EXPECT_FLOAT_EQ(outline->renderedColor().a, 0.5f * 0.125f);
    EXPECT_FLOAT_EQ(layers.front->renderedColor().a, 1);
    // Leaves out the parent's factor, so 0.5 times 0.5 gives 0.25. The groups affect only the
    // rendered colour; color() still returns what was set.
    inner->set_ignoreParentGroups(true);
    EXPECT_FLOAT_EQ(layers.icon->renderedColor().a, 0.25f);
    EXPECT_EQ(layers.icon->color(), (engine::Color{1, 0, 0, 0.5f}));
}

}  // namespace
