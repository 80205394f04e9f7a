/*
 * Checks that a camera's conversions between screen, viewport and world agree with each other,
 * with its matrices and with the size of its target, and which camera counts as the main one. The
 * parameterised tests repeat the same checks for three views, which the fixture sets up from a
 * Projection. The remaining tests build their own engine and cameras.
 */
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/render/camera.h"

namespace {

using engine::Camera;
using engine::Vec3;

// Failures are reported at these lines and not at the caller's, so the label is what tells the
// checks apart.
void ExpectNear(Vec3 a, Vec3 b, float tolerance, const char* what) {
    EXPECT_NEAR(a.x, b.x, tolerance) << what;
    EXPECT_NEAR(a.y, b.y, tolerance) << what;
    EXPECT_NEAR(a.z, b.z, tolerance) << what;
}

struct Projection {
    const char* name;
    bool orthographic;
    Vec3 position;
    Vec3 euler;
};

// GoogleTest finds this by argument lookup and prints the view's name instead of the raw bytes of
// the struct.
void PrintTo(const Projection& c, std::ostream* out) {
    *out << c.name;
}

class CameraProjection : public ::testing::TestWithParam<Projection> {
  protected:
    engine::Engine game;
    Camera* camera = nullptr;
    void SetUp() override {
        engine::GameObject* object = game.CreateObject("Main Camera");
        object->transform()->set_position(GetParam().position);
        object->transform()->set_localEulerAngles(GetParam().euler);
        camera = object->AddComponent<Camera>();
        camera->orthographic = GetParam().orthographic;
        // The field of view serves the perspective views and the size below the orthographic one;
        // setting both lets one fixture cover either kind.
        camera->fieldOfView = 50;
        camera->orthographicSize = 4;
    }
};

// The pointer's ray and the coin's screen point must agree everywhere on the screen: a point
// taken along the ray through a pixel projects back onto that pixel, at the distance walked.
TEST_P(CameraProjection, ScreenRayAndWorldToScreenRoundTrip) {
    const float w = static_cast<float>(game.screen().width);
    const float h = static_cast<float>(game.screen().height);
    // The centre, the four corners and one further pixel, since an error in scale or offset may
    // not show at the centre alone.
    const engine::Vec2 pixels[] = {{w / 2, h / 2}, {0, 0}, {w, 0}, {0, h}, {w, h}, {200, 1500}};
    for (engine::Vec2 pixel : pixels) {
        engine::Ray ray = camera->ScreenPointToRay(pixel);
        // Zero takes the ray's own origin, which lies on the near plane.
        for (float along : {0.0f, 2.0f, 25.0f}) {
            Vec3 world = ray.GetPoint(along);
            Vec3 screen = camera->WorldToScreenPoint(world);
            EXPECT_NEAR(screen.x, pixel.x, 0.05f) << pixel.x << "," << pixel.y;
            EXPECT_NEAR(screen.y, pixel.y, 0.05f) << pixel.x << "," << pixel.y;
            // Converts back from the computed screen point rather than from the pixel, because its
            // z holds the depth without which the way back to the world is not defined.
            ExpectNear(camera->ScreenToWorldPoint(screen), world, 1e-3f, "back to world");
        }
    }
    // The centre ray looks straight ahead from the near plane.
    engine::Ray centre = camera->ScreenPointToRay(engine::Vec2(w / 2, h / 2));
    ExpectNear(centre.direction, camera->transform()->forward(), 1e-5f, "centre direction");
    // 0.3 is the near plane's distance, which the fixture leaves at its default.
    ExpectNear(centre.origin,
               camera->transform()->position() + camera->transform()->forward() * 0.3f, 1e-4f,
               "centre origin");
}

// The matrices the renderer will draw with put a point where WorldToViewportPoint says.
TEST_P(CameraProjection, MatricesAgreeWithTheViewportMapping) {
    // Points in the camera's own space, with z as the distance ahead. The camera is not scaled, so
    // that z must come back as the viewport depth.
    const Vec3 points[] = {{1, 2, 8}, {-3, 0.5f, 12}, {0, -1, 3}};
    // The right-hand matrix applies first: world to camera, then projection.
    engine::Mat4 viewProjection = camera->projectionMatrix() * camera->worldToCameraMatrix();
    for (Vec3 p : points) {
        Vec3 world = camera->transform()->TransformPoint(p);
        Vec3 ndc = viewProjection.MultiplyPoint(world);
        Vec3 viewport = camera->WorldToViewportPoint(world);
        // Viewport coordinates run from 0 to 1 and the projected ones from -1 to 1, so 0.75 in one
        // is 0.5 in the other.
        EXPECT_NEAR(ndc.x, viewport.x * 2 - 1, 1e-4);
        EXPECT_NEAR(ndc.y, viewport.y * 2 - 1, 1e-4);
        EXPECT_NEAR(viewport.z, p.z, 1e-4);
        // Strictly inside the range, as the points lie between the near and far planes.
        EXPECT_GT(ndc.z, -1);
        EXPECT_LT(ndc.z, 1);
    }
}

// The names become part of the test names, so they must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Views, CameraProjection,
    ::testing::Values(Projection{"Perspective", false, {0, 0, 0}, {0, 0, 0}},
                      Projection{"PerspectiveTilted", false, {1, 12, -9}, {50, 20, 5}},
                      Projection{"Orthographic", true, {0, 5, -5}, {45, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Camera, AspectComesFromItsTarget) {
    engine::Engine game;
    game.screen() = {1080, 1920, 420};
    auto* camera = game.CreateObject("cam")->AddComponent<Camera>();
    EXPECT_FLOAT_EQ(camera->aspect(), 1080.0f / 1920.0f);
    // A target texture takes the place of the screen as the source of the size: 512 / 256 gives 2.
    camera->targetTexture = std::make_shared<engine::RenderTexture>("shot", 512, 256);
    EXPECT_EQ(camera->pixelWidth(), 512);
    EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);
    // A pixel in the texture's top-right corner maps to the viewport's top-right corner.
    Vec3 viewport = camera->ScreenToViewportPoint({512, 256, 1});
    EXPECT_FLOAT_EQ(viewport.x, 1);
    EXPECT_FLOAT_EQ(viewport.y, 1);
    // An aspect set by hand overrides the target's until ResetAspect, which goes back to the
    // texture's 2 and not to the screen's ratio.
    camera->set_aspect(1);
    EXPECT_FLOAT_EQ(camera->aspect(), 1);
    camera->ResetAspect();
    EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);
}

TEST(Camera, PerspectiveFrameEdgesFollowTheFieldOfView) {
    engine::Engine game;
    auto* camera = game.CreateObject("cam")->AddComponent<Camera>();
    camera->fieldOfView = 90;
    // At distance 10 with a 90 degree vertical view, the top edge is 10 units up.
    Vec3 top = camera->ViewportToWorldPoint({0.5f, 1, 10});
    ExpectNear(top, {0, 10, 10}, 1e-4f, "top edge");
    Vec3 right = camera->ViewportToWorldPoint({1, 0.5f, 10});
    // The half width is the half height of 10 times the aspect.
    EXPECT_NEAR(right.x, 10 * camera->aspect(), 1e-4);
}

TEST(Camera, MainIsTheFirstEnabledCameraTaggedMain) {
    engine::Engine game;
    EXPECT_EQ(Camera::main(), nullptr);
    // Created first but without the tag, so main passes it over although allCameras lists it.
    auto* ui = game.CreateObject("ui")->AddComponent<Camera>();
    engine::GameObject* first = game.CreateObject("first");
    first->set_tag("MainCamera");
    auto* a = first->AddComponent<Camera>();
    engine::GameObject* second = game.CreateObject("second");
    second->set_tag("MainCamera");
    auto* b = second->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), a);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{ui, a, b}));
    first->SetActive(false);
    // Deactivating the object is enough to rule its camera out, and the next tagged one takes
    // over.
    EXPECT_EQ(Camera::main(), b);
    game.Destroy(second);
    // Destruction takes effect with the frame. The first camera is still inactive and the ui
    // camera has no tag, so no main camera is left.
    game.RunFrames(1);
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
