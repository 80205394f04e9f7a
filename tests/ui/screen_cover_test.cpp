/*
 * Checks that an image with a ScreenCover fills the whole screen although its parents are confined
 * to a safe area. The canvas holds the safe area, which holds a stretched screen, which holds the
 * image. The same objects are kept while the screen changes size, so the cover has to adjust and
 * not just start out right.
 */
#include <gtest/gtest.h>

#include "platform/ui/safe_area.h"
#include "platform/ui/screen_cover.h"
#include "ui/ui_fixture.h"

namespace {

using engine::RectTransform;
using engine::Vec2;

// A screen's backdrop laid out two levels inside a safe area with a margin, a notch and a home
// bar reaches every edge of the screen, and follows the screen when it changes.
TEST(ScreenCover, ReachesTheScreensEdgesFromInsideTheSafeArea) {
    ui_test::UiFixture ui(1080, 1920);
    ui.game.screen().safeTop = 90;
    ui.game.screen().safeBottom = 40;
    engine::GameObject* safe =
        ui.game.CreateObjectWith<RectTransform>("SafeArea", ui.canvas->transform());
    auto* area = safe->AddComponent<engine::SafeArea>();
    area->minimumMargin = 24;
    area->Fit();
    engine::GameObject* screen =
        ui.game.CreateObjectWith<RectTransform>("Screen", safe->transform());
    auto* screenRect = static_cast<RectTransform*>(screen->transform());
    screenRect->set_anchorMin({0, 0});
    screenRect->set_anchorMax({1, 1});
    screenRect->set_sizeDelta({0, 0});
    // Made at only 100 by 100, so reaching the edges cannot come from its starting size.
    engine::Image* shade = ui.MakeImage("Shade", {0, 0}, {100, 100}, screen->transform());
    shade->gameObject()->AddComponent<engine::ScreenCover>();

    struct Shape {
        int width, height;
    };
    for (Shape shape : {Shape{1080, 1920}, Shape{768, 1024}, Shape{390, 844}}) {
        ui.game.screen().width = shape.width;
        ui.game.screen().height = shape.height;
        // One frame is all the layout gets to follow the new size before the corners are read.
        ui.game.Step(ui_test::UiFixture::kFrame);
        auto inner = screenRect->GetWorldCorners();
        // Without this check the test could pass with a safe area that simply filled the screen.
        EXPECT_GT(inner[0].y, 30) << "the screen itself stays inside the safe area";
        auto corners = shade->rectTransform()->GetWorldCorners();
        EXPECT_NEAR(corners[0].x, 0, 0.05f) << shape.width;
        EXPECT_NEAR(corners[0].y, 0, 0.05f) << shape.width;
        EXPECT_NEAR(corners[2].x, shape.width, 0.05f) << shape.width;
        EXPECT_NEAR(corners[2].y, shape.height, 0.05f) << shape.width;
    }
}

}  // namespace
