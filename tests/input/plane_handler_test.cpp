/*
 * Checks how far a drag moves over a plane, measured in the plane's own coordinates, and the ray
 * arithmetic behind it. A drag goes from a finger in pixels through the camera to points on the
 * plane; the handler reports the last step, the total since the tap began, and the last step in
 * pixels. Expected values follow from 192 pixels a unit, so most drags use multiples of 96 or 192
 * pixels.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "input/input_fixture.h"
#include "input/input_handler_with_plane.h"

namespace {

using engine::Vec3;
using input_test::InputFixture;
using input_test::Vec2;

class PlaneHandler : public Core::VN_Input_InputHandlerWithPlane {
  public:
    // Not written to here, but MakeHandler assigns it for whatever handler type it creates.
    input_test::Journal* journal = nullptr;
    Vec3 totalAtUp;
    void OnTapUp() override {
        // The base class handles the release first, so the total copied below includes the release
        // frame.
        VN_Input_InputHandlerWithPlane::OnTapUp();
        totalAtUp = TouchTotalMovement();
    }
};

::testing::AssertionResult Near(Vec3 actual, Vec3 expected) {
    Vec3 gap = actual - expected;
    // The limit is per axis: a thousandth of a unit, about a fifth of a pixel on this screen. A
    // NaN fails the comparison and so counts as a mismatch.
    if (std::fabs(gap.x) < 1e-3f && std::fabs(gap.y) < 1e-3f && std::fabs(gap.z) < 1e-3f) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not (" << expected.x
           << ", " << expected.y << ", " << expected.z << ")";
}

// The camera looks straight down with 192 pixels a unit: screen right is world +x and screen
// up is world +z, the centre of the screen is the world origin.
constexpr Vec2 kCentre{540, 960};

struct PlaneFixture : InputFixture {
    PlaneFixture() {
        handler = MakeHandler<PlaneHandler>("swipe");
        planeObject = game.CreateObject("plane");
        // The plane is set before a frame runs, so the handler has it by the first tap.
        handler->plane = planeObject->transform();
    }
    // Down at `from`, through `path` one frame each, up at the last point.
    void Swipe(Vec2 from, std::initializer_list<Vec2> path) {
        input_test::FingerFeed& finger = UseFinger();
        finger.Down(from);
        // The press gets a frame of its own; moving before it would make the first polled position
        // differ from `from`.
        Frame();
        for (Vec2 p : path) {
            finger.MoveTo(p);
            Frame();
        }
        finger.Up();
        Frame();
    }
    PlaneHandler* handler = nullptr;
    engine::GameObject* planeObject = nullptr;
};

TEST(PlaneHandler, MovementIsThePlaneDistanceUnderTheFinger) {
    PlaneFixture input;
    input.Swipe(kCentre, {{636, 960}, {732, 864}, {924, 768}});
    // From (540, 960) to (924, 768) is 384 pixels right and 192 down, so 2 units along x and -1
    // along z. The points between do not affect the total.
    EXPECT_TRUE(Near(input.handler->totalAtUp, {2, 0, -1}));
    EXPECT_TRUE(Near(input.handler->TouchDeltaMovement(), {0, 0, 0})) << "last step: no move at up";
    EXPECT_TRUE(Near(input.handler->TouchDeltaMovementMP(), {0, 0, 0}));
}

TEST(PlaneHandler, StepsReportPlaneAndScreenMovementAndTheMultiplierScalesOnlyThePlane) {
    PlaneFixture input;
    input.handler->touchDeltaMultiplier = 2;
    input_test::FingerFeed& finger = input.UseFinger();
    finger.Down(kCentre);
    input.Frame();
    finger.MoveTo({540 + 96, 960 + 192});
    input.Frame();
    // 96 and 192 pixels are 0.5 and 1 unit, doubled by the multiplier to 1 and 2, while the screen
    // movement stays in plain pixels.
    EXPECT_TRUE(Near(input.handler->TouchDeltaMovement(), {1, 0, 2}));
    EXPECT_TRUE(Near(input.handler->TouchDeltaMovementMP(), {96, 192, 0}));
    finger.MoveTo({540, 960 + 192});
    input.Frame();
    EXPECT_TRUE(Near(input.handler->TouchDeltaMovement(), {-1, 0, 0}));
    EXPECT_TRUE(Near(input.handler->TouchDeltaMovementMP(), {-96, 0, 0}));
    // The total is scaled as well: the sideways steps cancel, and 192 pixels up are 1 unit,
    // doubled to 2.
    EXPECT_TRUE(Near(input.handler->TouchTotalMovement(), {0, 0, 2}));
}

TEST(PlaneHandler, MovementIsInThePlanesOwnCoordinates) {
    PlaneFixture input;
    // Turned a quarter about the vertical and scaled twice: world +x is its +z, world -z its
    // +x, and a unit of the world is half of one of its own.
    engine::Transform* plane = input.planeObject->transform();
    plane->set_position({5, 0, 3});
    plane->set_rotation(engine::Quat::Euler(0, 90, 0));
    plane->set_localScale({2, 2, 2});
    input.Swipe(kCentre, {{924, 768}});
    // The drag is (2, 0, -1) in the world. The 2 along x becomes 2 / 2 = 1 on the plane's z, and
    // the 1 along -z becomes 0.5 on its x. The plane's position drops out of a difference between
    // two points.
    EXPECT_TRUE(Near(input.handler->totalAtUp, {0.5f, 0, 1}));
}

TEST(PlaneHandler, TapHoldAndReleaseInOnePlaceMoveNothing) {
    PlaneFixture input;
    input.Swipe(kCentre, {kCentre, kCentre});
    EXPECT_TRUE(Near(input.handler->totalAtUp, {0, 0, 0}));
}

TEST(PlaneHandler, NewTapStartsFromZero) {
    PlaneFixture input;
    input.Swipe(kCentre, {{924, 960}});
    EXPECT_TRUE(Near(input.handler->totalAtUp, {2, 0, 0}));
    // The way back is -2. Had the first swipe's 2 been kept, the total would come to 0.
    input.Swipe({924, 960}, {kCentre});
    EXPECT_TRUE(Near(input.handler->totalAtUp, {-2, 0, 0}));
}

TEST(PlaneHandler, DistanceToPlaneIsSignedWhetherOrNotTheRayHits) {
    using Handler = Core::VN_Input_InputHandlerWithPlane;
    engine::Plane ground(Vec3::Up(), {0, 0, 0});
    struct Case {
        const char* name;
        engine::Ray ray;
        float distance;
    };
    // The slanted ray drops 10 units along a direction of length sqrt(2), so the expected 14.14 is
    // length along the ray; counting in multiples of {0, -1, 1} would give 10.
    for (const Case& c : {Case{"ahead", {{0, 10, 0}, {0, -1, 0}}, 10},
                          Case{"slanted", {{0, 10, 0}, {0, -1, 1}}, 10 * std::sqrt(2.0f)},
                          Case{"behind", {{0, 10, 0}, {0, 1, 0}}, -10},
                          Case{"parallel", {{0, 10, 0}, {1, 0, 0}}, 0}}) {
        EXPECT_NEAR(Handler::GetDistanceToPlane(c.ray, ground), c.distance, 1e-4f) << c.name;
    }

    PlaneFixture input;
    input.planeObject->transform()->set_position({0, 20, 0});
    // Above the camera: the point lies behind it, on the plane all the same.
    EXPECT_TRUE(Near(input.handler->GetPointInPlane({{3, 10, 4}, {0, -1, 0}}), {3, 0, 4}));
    // Distance 0 leaves the point at (3, 10, 4), which is 10 below the plane at height 20, hence
    // -10 in its coordinates.
    EXPECT_TRUE(Near(input.handler->GetPointInPlane({{3, 10, 4}, {1, 0, 0}}), {3, -10, 4}))
        << "a parallel ray gives its own origin";
}

}  // namespace
