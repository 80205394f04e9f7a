/*
 * Checks how a RectTransform turns anchors, pivot, size and anchored position into world corners,
 * and how screen points are tested against the result. The anchors are fractions of the parent's
 * rect, so a child's place follows from its parent's size, and a parent's scale and position carry
 * through to the child's corners. Setting the world position works the other way and rewrites the
 * anchored position. The expected numbers are all worked out by hand from a few simple rects.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/ui/rect_transform.h"

namespace {

using engine::RectTransform;
using engine::Vec2;
using engine::Vec3;

// Allows for float rounding in the corner arithmetic; anchored positions are compared exactly
// instead.
void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << "x";
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << "y";
    EXPECT_NEAR(actual.z, expected.z, 1e-3) << "z";
}

RectTransform* MakeRect(engine::Engine& game, const std::string& name,
                        engine::Transform* parent = nullptr) {
    // The cast holds because CreateObjectWith is asked for a RectTransform as the object's
    // transform.
    return static_cast<RectTransform*>(
        game.CreateObjectWith<RectTransform>(name, parent)->transform());
}

struct CornerCase {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Vec2 bottomLeft, topRight;
};

// A 200x100 parent centred on the world origin: its rect runs from (-100, -50) to (100, 50).
TEST(RectTransform, WorldCornersFollowAnchorsPivotAndSize) {
    // The size is the anchor span plus sizeDelta, and the pivot sits at the anchor reference plus
    // anchoredPosition. In the split case the anchors lie at x -50 and 50, so the width is 100 +
    // 0. Pivot x 0 picks the left anchor as reference, and -50 + 10 puts the left edge at -40 and
    // the right edge at 60.
    const std::vector<CornerCase> cases = {
        {"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {10, 20}, {40, 30}, {-10, 5}, {30, 35}},
        {"pinned bottom-left", {0, 0}, {0, 0}, {0, 0}, {5, 5}, {40, 30}, {-95, -45}, {-55, -15}},
        {"pinned top-right", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {50, 20}, {40, 20}, {90, 40}},
        {"stretched with margins",
         {0, 0},
         {1, 1},
         {.5f, .5f},
         {0, 0},
         {-20, -10},
         {-90, -45},
         {90, 45}},
        {"top bar", {0, 1}, {1, 1}, {.5f, 1}, {0, 0}, {0, 30}, {-100, 20}, {100, 50}},
        {"pivot top-left at the centre",
         {.5f, .5f},
         {.5f, .5f},
         {0, 1},
         {0, 0},
         {40, 30},
         {0, -30},
         {40, 0}},
        {"split anchors move the reference with the pivot",
         {.25f, .5f},
         {.75f, .5f},
         {0, .5f},
         {10, 0},
         {0, 20},
         {-40, -10},
         {60, 10}},
    };
    for (const CornerCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Engine game;
        RectTransform* parent = MakeRect(game, "parent");
        parent->set_sizeDelta({200, 100});
        RectTransform* rt = MakeRect(game, "child", parent);
        rt->set_anchorMin(c.anchorMin);
        rt->set_anchorMax(c.anchorMax);
        rt->set_pivot(c.pivot);
        rt->set_sizeDelta(c.sizeDelta);
        rt->set_anchoredPosition(c.anchoredPosition);

        std::array<Vec3, 4> corners = rt->GetWorldCorners();
        // The corners run clockwise from the bottom left: bottom left, top left, top right, bottom
        // right.
        ExpectNear(corners[0], {c.bottomLeft.x, c.bottomLeft.y, 0});
        ExpectNear(corners[1], {c.bottomLeft.x, c.topRight.y, 0});
        ExpectNear(corners[2], {c.topRight.x, c.topRight.y, 0});
        ExpectNear(corners[3], {c.topRight.x, c.bottomLeft.y, 0});
        // Reading the value back shows that resolving the corners did not rewrite it.
        EXPECT_EQ(rt->anchoredPosition(), c.anchoredPosition);
    }
}

TEST(RectTransform, KeepsItsPlaceRelativeToItsAnchorsWhenTheParentResizes) {
    engine::Engine game;
    RectTransform* parent = MakeRect(game, "parent");
    parent->set_sizeDelta({200, 100});
    RectTransform* badge = MakeRect(game, "badge", parent);
    badge->set_anchorMin({1, 1});
    badge->set_anchorMax({1, 1});
    badge->set_pivot({1, 1});
    badge->set_sizeDelta({50, 20});
    badge->set_anchoredPosition({-10, -10});
    RectTransform* fill = MakeRect(game, "fill", badge);
    fill->set_anchorMin({0, 0});
    fill->set_anchorMax({1, 1});
    fill->set_sizeDelta({0, 0});
    fill->set_anchoredPosition({0, 0});

    // The parent's top right corner moves from (100, 50) to (200, 100). The badge keeps its offset
    // of -10 from it, so it now spans (140, 70) to (190, 90), and fill, stretched over the badge,
    // must follow through two levels.
    parent->set_sizeDelta({400, 200});

    EXPECT_EQ(badge->anchoredPosition(), (Vec2{-10, -10}));
    ExpectNear(badge->GetWorldCorners()[2], {190, 90, 0});
    ExpectNear(fill->GetWorldCorners()[0], {140, 70, 0});
    ExpectNear(fill->GetWorldCorners()[2], {190, 90, 0});
}

TEST(RectTransform, MovingTheTransformMovesTheAnchoredPosition) {
    engine::Engine game;
    RectTransform* parent = MakeRect(game, "parent");
    parent->set_sizeDelta({200, 100});
    parent->set_localScale({2, 2, 1});
    parent->set_localPosition({1000, 500, 0});
    RectTransform* rt = MakeRect(game, "child", parent);
    rt->set_anchorMin({0, 0});
    rt->set_anchorMax({0, 0});
    rt->set_sizeDelta({10, 10});

    // A tween that flies an icon moves it in world space.
    rt->set_position({1000, 500, 0});
    // The child's anchor is the parent's bottom left, (-100, -50) in the parent's units. The world
    // point is the parent's own origin, (0, 0) in those units, so the offset is (100, 50), with
    // the parent's scale divided out.
    EXPECT_EQ(rt->anchoredPosition(), (Vec2{100, 50}));
    ExpectNear(rt->GetWorldCorners()[0], {990, 490, 0});
    EXPECT_EQ(rt->screenPosition(), (Vec2{1000, 500}));
    // Doubled by the parent, the 10 unit square covers 990 to 1010 across and 490 to 510 up, so
    // 1009 is inside and 1011 is outside.
    EXPECT_TRUE(rt->ContainsScreenPoint({1009, 509}));
    EXPECT_FALSE(rt->ContainsScreenPoint({1011, 500}));
}

TEST(RectTransform, ScreenHitTestFollowsRotationAndIgnoresCollapsedRects) {
    engine::Engine game;
    RectTransform* rt = MakeRect(game, "bar");
    rt->set_sizeDelta({100, 10});
    rt->set_localPosition({500, 500, 0});
    rt->set_localEulerAngles({0, 0, 90});  // now 10 wide and 100 tall on screen
    EXPECT_TRUE(rt->ContainsScreenPoint({500, 545}));
    EXPECT_FALSE(rt->ContainsScreenPoint({545, 500}));

    // Flattened in depth, as a scaled guide holder is, it still faces the screen.
    rt->set_localScale({1, 1, 0});
    EXPECT_TRUE(rt->ContainsScreenPoint({500, 545}));
    rt->set_localScale({0, 1, 1});
    // With no width left the rect covers no area, so even its own centre is not a hit.
    EXPECT_FALSE(rt->ContainsScreenPoint({500, 500}));
    // Tilted about y by 60 degrees, its 100 units of length cover 50 on the screen.
    rt->set_localScale({1, 1, 1});
    rt->set_localEulerAngles({0, 60, 0});
    // Half of the 50 lies on each side of 500, so the edge is at 525, between these two points.
    EXPECT_TRUE(rt->ContainsScreenPoint({524, 500}));
    EXPECT_FALSE(rt->ContainsScreenPoint({526, 500}));
}

}  // namespace
