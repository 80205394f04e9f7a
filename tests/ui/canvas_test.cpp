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
    float narrowMatch, wideMatch;
    float expected;
};

TEST(Canvas, ScaleFactorFollowsTheWidthOnNarrowScreensAndTheHeightOnWideOnes) {
    const std::vector<ScaleCase> cases = {
        {1080, 1920, 0, 1, 1},
        {540, 960, 0, 1, 0.5f},
        // Taller than the reference: the width decides, as on every phone.
        {1170, 2532, 0, 1, 1170.0f / 1080},
        {390, 844, 0, 1, 390.0f / 1080},
        // Wider: a 3:4 tablet or window column takes the height's ratio, not the larger width's.
        {768, 1024, 0, 1, 1024.0f / 1920},
        {675, 900, 0, 1, 900.0f / 1920},
        // Each shape reads only its own match.
        {1170, 2532, 1, 0, 2532.0f / 1920},
        {768, 1024, 1, 0, 768.0f / 1080},
        // Halfway between twice the width and half the height is no scaling at all.
        {2160, 960, 0, 0.5f, 1},
        {1170, 2532, 0.5f, 1, std::sqrt(1170.0f / 1080 * 2532.0f / 1920)},
        {768, 1024, 0, 0.5f, std::sqrt(768.0f / 1080 * 1024.0f / 1920)},
    };
    for (const ScaleCase& c : cases) {
        engine::ScreenInfo screen;
        screen.width = c.width;
        screen.height = c.height;
        engine::CanvasScaling scaling;
        scaling.narrowMatch = c.narrowMatch;
        scaling.wideMatch = c.wideMatch;
        EXPECT_NEAR(Canvas::ScaleFactorFor(screen, scaling), c.expected, 1e-5)
            << c.width << "x" << c.height << " matches " << c.narrowMatch << "/" << c.wideMatch;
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

    // A tablet: the height matches, the canvas is wider than the reference and the badge
    // keeps its share of the height.
    ui.game.screen().width = 768;
    ui.game.screen().height = 1024;
    scale = 1024.0f / 1920;
    EXPECT_NEAR(root->rect().width, 768 / scale, 1e-2);
    EXPECT_NEAR(root->rect().height, 1920, 1e-2);
    corners = badge->GetWorldCorners();
    EXPECT_NEAR(corners[2].y - corners[0].y, 100 * scale, 1e-2);
    EXPECT_NEAR(badge->screenPosition().x, 768 - 100 * scale, 1e-2);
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
