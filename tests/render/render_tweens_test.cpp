// Material tweens: they move the main colour or its alpha, hold their material, and die with
// the object they are bound to.
#include <memory>

#include "platform/render/material.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/render_tweens.h"
#include "platform/render/renderer.h"
#include "tween/tween_fixture.h"

namespace {

using engine::Color;
using engine::Material;
using tween_test::TweenTest;

class RenderTweensTest : public TweenTest {
  protected:
    // The base fixture is built before this member, so its engine is ready for the initialiser.
    engine::MeshRenderer* renderer = game.CreateObject("bar")->AddComponent<engine::MeshRenderer>();
};

TEST_F(RenderTweensTest, ColourAndFadeOfTheRenderersOwnMaterial) {
    renderer->set_sharedMaterial(std::make_shared<Material>("Soap"));
    std::shared_ptr<Material> own = renderer->material();
    // The copy starts white and the tween lasts one second, which four frames complete. After two
    // of them red and green are halfway from 1 to 0, while blue and alpha already stand at their
    // targets.
    TweenColor(own, Color{0, 0, 1, 1}, 1, *renderer).SetEase(engine::Ease::Linear);
    Frames(2);
    EXPECT_EQ(own->color(), (Color{0.5f, 0.5f, 1, 1}));
    Frames(2);
    EXPECT_EQ(own->color(), (Color{0, 0, 1, 1}));
    EXPECT_EQ(renderer->sharedMaterial(), own) << "the copy is the one drawn";

    TweenFade(own, 0.25f, 1, *renderer).SetEase(engine::Ease::Linear);
    Frames(2);
    // Halfway from 1 to 0.25 is 0.625; the colour channels keep what the first tween left.
    EXPECT_EQ(own->color(), (Color{0, 0, 1, 0.625f}));
    Frames(2);
    EXPECT_EQ(own->color(), (Color{0, 0, 1, 0.25f}));
}

TEST_F(RenderTweensTest, HoldsItsMaterialAndDiesWithItsOwner) {
    // A weak pointer watches the material without keeping it alive, so expiry shows when the last
    // owner lets go.
    std::weak_ptr<Material> watched;
    {
        auto material = std::make_shared<Material>("Glow");
        watched = material;
        renderer->set_sharedMaterial(material);
        TweenFade(material, 0, 1, *renderer).OnUpdate(Note("fade"));
    }
    renderer->set_sharedMaterials({});  // nothing else holds the material now
    Frames(1);
    EXPECT_EQ(Take(), (tween_test::Lines{"fade"}));
    ASSERT_FALSE(watched.expired());
    // One frame into the four the fade has not reached 0, so the material is being held mid-tween.
    EXPECT_GT(watched.lock()->color().a, 0);

    game.Destroy(renderer->gameObject());
    // Two frames run but one note is expected: the tween still updates in the frame that carries
    // out the destruction, then stops.
    Frames(2);
    EXPECT_EQ(Take(), (tween_test::Lines{"fade"})) << "the frame of the Destroy call only";
    EXPECT_EQ(tweens.activeCount(), 0);
    EXPECT_TRUE(watched.expired()) << "a dead tween lets its material go";
}

}  // namespace
