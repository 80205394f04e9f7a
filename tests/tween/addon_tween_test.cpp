// The add-on pattern from tween_manager.h, written against the real UI types: a fade and a fill
// are one free function each on top of To(), and binding to the image keeps them safe.
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "tween/tween_fixture.h"

namespace {

using engine::Color;
using engine::Image;
using engine::Tween;
using engine::TweenManager;
using tween_test::Lines;
using tween_test::TweenTest;

Tween TweenFade(Image& image, float alpha, float duration) {
    return image.engine().Subsystem<TweenManager>().To([&image] { return image.color().a; },
                                                       [&image](float a) {
                                                           Color c = image.color();
                                                           c.a = a;
                                                           image.set_color(c);
                                                       },
                                                       alpha, duration, &image);
}

Tween TweenFillAmount(Image& image, float amount, float duration) {
    return image.engine().Subsystem<TweenManager>().To(
        [&image] { return image.fillAmount(); }, [&image](float f) { image.set_fillAmount(f); },
        amount, duration, &image);
}

TEST_F(TweenTest, AddOnTweensOfAnImageFadeFillAndDieWithIt) {
    engine::GameObject* object = game.CreateObjectWith<engine::RectTransform>("icon");
    Image* image = object->AddComponent<Image>();
    image->set_fillAmount(0);
    TweenFade(*image, 0, 1).SetEase(engine::Ease::Linear);
    TweenFillAmount(*image, 1, 1).SetEase(engine::Ease::Linear).OnUpdate(Note("fill"));
    Frames(2);
    EXPECT_FLOAT_EQ(image->color().a, 0.5f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.5f);
    EXPECT_EQ(Take(), (Lines{"fill", "fill"}));

    game.Destroy(object);
    Frames(3);
    EXPECT_EQ(Take(), (Lines{"fill"}));  // the frame of the Destroy call only
    EXPECT_EQ(tweens.activeCount(), 0);
}

}  // namespace
