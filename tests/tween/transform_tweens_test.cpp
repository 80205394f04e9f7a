// The transform shortcuts write the value they name: world or local, one axis, rotation on the
// shorter arc, uniform scale, punch-scale.
#include <cmath>

#include "tween/tween_fixture.h"

namespace {

using engine::Quat;
using engine::Vec3;
using tween_test::TweenTest;

// The parent sits at x 10, so the child starts at world {10, 1, 2} and local {0, 1, 2}. The offset
// makes world and local answers differ on x, which shows up a shortcut that writes the wrong one.
class TransformTweens : public TweenTest {
  protected:
    TransformTweens() {
        parent = game.CreateObject("parent")->transform();
        parent->set_localPosition({10, 0, 0});
        child = game.CreateObject("child", parent)->transform();
        child->set_localPosition({0, 1, 2});
    }
    engine::Transform* parent;
    engine::Transform* child;
};

TEST_F(TransformTweens, WorldAndLocalPositionsAndSingleAxes) {
    // Four quarter-second frames fill the one-second duration. World x 12 less the parent's 10
    // leaves local x 2.
    engine::TweenPosition(*child, Vec3{12, 1, 2}, 1).SetEase(engine::Ease::Linear);
    Frames(4);
    EXPECT_EQ(child->localPosition(), (Vec3{2, 1, 2}));

    engine::TweenLocalPosition(*child, Vec3{0, 0, 0}, 1);
    Frames(4);
    EXPECT_EQ(child->position(), (Vec3{10, 0, 0}));

    engine::TweenPositionY(*child, 5, 1);
    // Both tweens run at once on one transform, so each must write its own axis and leave the
    // other's progress alone.
    engine::TweenLocalPositionZ(*child, -1, 1);
    Frames(4);
    EXPECT_EQ(child->position(), (Vec3{10, 5, -1}));
}

TEST_F(TransformTweens, RotationTakesTheShorterArcToItsEnd) {
    child->set_localRotation(Quat::Euler(0, 350, 0));
    // From 350 to 20 is 30 degrees through 0, so half time gives 350 + 15 = 365, read back as 5.
    engine::TweenLocalRotation(*child, Vec3{0, 20, 0}, 1).SetEase(engine::Ease::Linear);
    Frames(2);
    EXPECT_NEAR(child->localEulerAngles().y, 5, 1e-2f);  // through 0, not back round 180
    Frames(2);
    // A quaternion and its negative are the same rotation, hence the absolute value of the dot
    // product.
    EXPECT_GT(std::fabs(engine::Dot(child->localRotation(), Quat::Euler(0, 20, 0))), 1 - 1e-6f);

    engine::TweenLocalRotation(*child, Vec3{0, 40, 0}, 1).SetEase(engine::Ease::OutBack);
    Frames(3);
    EXPECT_GT(child->localEulerAngles().y, 40);  // swings past the end before settling
    Frames(1);
    EXPECT_NEAR(child->localEulerAngles().y, 40, 1e-2f);

    engine::TweenRotation(*child, Quat::Identity(), 0.5f);
    Frames(2);
    EXPECT_GT(std::fabs(engine::Dot(child->rotation(), Quat::Identity())), 1 - 1e-6f);
}

TEST_F(TransformTweens, ScaleAndPunchScale) {
    engine::TweenScale(*child, 3, 0.5f);
    Frames(2);
    EXPECT_EQ(child->localScale(), (Vec3{3, 3, 3}));

    // The punch starts from the scale of 3 left by the tween above. Two swings share the second,
    // so half time is the peak at 3 + 1.1, and the second swing returns to 3.
    engine::PunchScale(*child, Vec3{1.1f, 1.1f, 1.1f}, 1, 2, 1).SetEase(engine::Ease::Linear);
    Frames(2);
    EXPECT_FLOAT_EQ(child->localScale().x, 4.1f);
    Frames(2);
    EXPECT_EQ(child->localScale(), (Vec3{3, 3, 3}));
}

}  // namespace
