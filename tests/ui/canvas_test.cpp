#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/ui/canvas.h"
#include "ui/ui_fixture.h"

namespace {

using engine::Canvas;
using engine::RectTransform;
using engine::Vec2;

struct ScaleCase {
    int width, height;
    float match;
    float expected;
};

TEST(Canvas, ScaleFactorMatchesWidthOrHeightOfTheReference) {
    const std::vector<ScaleCase> cases = {
        {1080, 1920, 0, 1},
        {540, 960, 0.5f, 0.5f},
        {1170, 2532, 0, 1170.0f / 1080},
        {1170, 2532, 1, 2532.0f / 1920},
        // Halfway between twice the width and half the height is no scaling at all.
        {2160, 960, 0.5f, 1},
        {1170, 2532, 0.5f, std::sqrt(1170.0f / 1080 * 2532.0f / 1920)},
    };
    for (const ScaleCase& c : cases) {
        engine::ScreenInfo screen;
        screen.width = c.width;
        screen.height = c.height;
        EXPECT_NEAR(Canvas::ScaleFactorFor(screen, {1080, 1920}, c.match), c.expected, 1e-5)
            << c.width << "x" << c.height << " match " << c.match;
    }
}

// A 100x100 badge pinned 100 reference units in from the top-right corner.
RectTransform* MakeCornerBadge(ui_test::UiFixture& ui) {
    engine::Image* image = ui.MakeImage("badge", {0, 0}, {100, 100});
    RectTransform* rt = image->rectTransform();
    rt->set_anchorMin({1, 1});
    rt->set_anchorMax({1, 1});
    rt->set_anchoredPosition({-100, -100});
    return rt;
}

TEST(Canvas, CoversTheScreenInReferenceUnitsOnTwoScreens) {
    ui_test::UiFixture ui(540, 960);
    auto* root = static_cast<RectTransform*>(ui.canvas->transform());
    RectTransform* badge = MakeCornerBadge(ui);
    EXPECT_EQ(root->rect().size(), (Vec2{1080, 1920}));
    EXPECT_EQ(root->GetWorldCorners()[0].x, 0);
    EXPECT_EQ(root->GetWorldCorners()[2].x, 540);
    EXPECT_EQ(root->GetWorldCorners()[2].y, 960);
    // Half scale: the badge's centre is 50 pixels in from each edge.
    EXPECT_EQ(badge->screenPosition(), (Vec2{490, 910}));

    // A taller phone: the width still matches, so the badge keeps its corner.
    ui.game.screen().width = 1170;
    ui.game.screen().height = 2532;
    float scale = 1170.0f / 1080;
    EXPECT_NEAR(root->rect().height, 2532 / scale, 1e-2);
    Vec2 centre = badge->screenPosition();
    EXPECT_NEAR(centre.x, 1170 - 100 * scale, 1e-2);
    EXPECT_NEAR(centre.y, 2532 - 100 * scale, 1e-2);
    auto corners = badge->GetWorldCorners();
    EXPECT_NEAR(corners[2].x - corners[0].x, 100 * scale, 1e-2);
}

TEST(Canvas, NestedCanvasSortsWithItsParentUnlessItOverrides) {
    ui_test::UiFixture ui;
    ui.canvas->set_sortingOrder(3);
    engine::GameObject* popup =
        ui.game.CreateObjectWith<RectTransform>("popup", ui.canvas->transform());
    auto* nested = popup->AddComponent<Canvas>();
    nested->set_sortingOrder(10);
    EXPECT_FALSE(nested->isRootCanvas());
    EXPECT_EQ(nested->rootCanvas(), ui.canvas);
    EXPECT_EQ(nested->effectiveSortingOrder(), 3);
    nested->set_overrideSorting(true);
    EXPECT_EQ(nested->effectiveSortingOrder(), 10);
}

}  // namespace
