// The UI toolkit's tween shortcuts: each moves its own value, leaves the rest of the component
// alone, and dies with the component it animates.
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/outline.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"
#include "tween/tween_fixture.h"

namespace {

using engine::Color;
using engine::Ease;
using engine::Vec2;
using tween_test::TweenTest;

// Holds one widget with the components the tweens act on. The members are public because the case
// functions reach them through a UiTweensTest reference, which protected access from a test body
// would not allow.
class UiTweensTest : public TweenTest {
  public:
    UiTweensTest() { MakeWidget(); }
    // A widget with every animated component at its defaults.
    void MakeWidget() {
        // The pointers are overwritten on every call, so after a rebuild the cases act on the new
        // widget and not on the one being destroyed.
        object = game.CreateObjectWith<engine::RectTransform>("widget");
        rect = static_cast<engine::RectTransform*>(object->transform());
        image = object->AddComponent<engine::Image>();
        group = object->AddComponent<engine::CanvasGroup>();
        outline = object->AddComponent<engine::Outline>();
    }
    engine::GameObject* object;
    engine::RectTransform* rect;
    engine::Image* image;
    engine::CanvasGroup* group;
    engine::Outline* outline;
};

// Each case starts the tween over one second, linear, and reads its value back as numbers.
struct Case {
    std::string name;
    std::function<engine::Tween(UiTweensTest&)> start;
    std::function<std::vector<float>(UiTweensTest&)> read;
    // Compared without tolerance; the expected values are numbers a float holds exactly, such as
    // 0.5 and 0.75.
    std::vector<float> half, end;
};

}  // namespace

TEST_F(UiTweensTest, EachShortcutMovesItsValueHalfwayAndToTheEnd) {
    const Color red{1, 0, 0, 1};
    auto rgba = [](Color c) { return std::vector<float>{c.r, c.g, c.b, c.a}; };
    // The halfway values follow from the components' defaults. Fill goes from 1 to 0.5 and passes
    // 0.75, white turns to red through (1, 0.5, 0.5), and the outline starts black at half
    // opacity, so its alpha is 0.75 midway to 1. The fades must leave red, green and blue as they
    // were.
    const std::vector<Case> cases = {
        {"fill",
         [](UiTweensTest& t) { return TweenFillAmount(*t.image, 0.5f, 1); },
         [](UiTweensTest& t) { return std::vector<float>{t.image->fillAmount()}; },
         {0.75f},
         {0.5f}},
        {"image colour",
         [&](UiTweensTest& t) { return TweenColor(*t.image, red, 1); },
         [&](UiTweensTest& t) { return rgba(t.image->color()); },
         {1, 0.5f, 0.5f, 1},
         {1, 0, 0, 1}},
        {"graphic fade",
         [](UiTweensTest& t) { return TweenFade(*t.image, 0, 1); },
         [&](UiTweensTest& t) { return rgba(t.image->color()); },
         {1, 1, 1, 0.5f},
         {1, 1, 1, 0}},
        {"group fade",
         [](UiTweensTest& t) { return TweenFade(*t.group, 0, 1); },
         [](UiTweensTest& t) { return std::vector<float>{t.group->alpha()}; },
         {0.5f},
         {0}},
        {"anchored position",
         [](UiTweensTest& t) {
             // From the origin, so halfway is simply half the target.
             return TweenAnchoredPosition(*t.rect, Vec2{200, -100}, 1);
         },
         [](UiTweensTest& t) {
             Vec2 p = t.rect->anchoredPosition();
             return std::vector<float>{p.x, p.y};
         },
         {100, -50},
         {200, -100}},
        {"size delta",
         [](UiTweensTest& t) {
             // The default size delta is (100, 100), so halfway is (200, 50).
             return TweenSizeDelta(*t.rect, Vec2{300, 0}, 1);
         },
         [](UiTweensTest& t) {
             Vec2 s = t.rect->sizeDelta();
             return std::vector<float>{s.x, s.y};
         },
         {200, 50},
         {300, 0}},
        {"outline colour",
         [&](UiTweensTest& t) { return TweenColor(*t.outline, red, 1); },
         [&](UiTweensTest& t) { return rgba(t.outline->effectColor()); },
         {0.5f, 0, 0, 0.75f},
         {1, 0, 0, 1}},
        {"outline fade",
         [](UiTweensTest& t) { return TweenFade(*t.outline, 1, 1); },
         [&](UiTweensTest& t) { return rgba(t.outline->effectColor()); },
         {0, 0, 0, 0.75f},
         {0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        UiTweensTest& t = *this;
        // A fresh widget for every case: the defaults are the start values above.
        game.Destroy(object);
        MakeWidget();
        // The ease is set before the first frame runs, so the whole tween is linear and its
        // midpoint is the plain average of start and end.
        c.start(t).SetEase(Ease::Linear);
        // Two default frames cover half of the one-second tween, and the next two finish it.
        Frames(2);
        EXPECT_EQ(c.read(t), c.half) << c.name;
        Frames(2);
        EXPECT_EQ(c.read(t), c.end) << c.name;
    }
}

TEST_F(UiTweensTest, SizeReachesTheRectsOwnSizeUnderStretchedAnchors) {
    engine::GameObject* child = game.CreateObjectWith<engine::RectTransform>("bar", rect);
    auto* bar = static_cast<engine::RectTransform*>(child->transform());
    rect->set_sizeDelta({400, 200});
    bar->set_anchorMin({0, 0});
    bar->set_anchorMax({1, 1});  // 400 x 200 from the anchors, sizeDelta (100, 100) on top
    bar->set_anchoredPosition({10, 20});
    // The target is the rect's final size, not its size delta. The bar starts at 400 + 100 by 200
    // + 100 = 500 x 300, so halfway it measures 250 x 150.
    TweenSize(*bar, Vec2{0, 0}, 1).SetEase(Ease::Linear);
    Frames(2);
    EXPECT_EQ(bar->rect().size(), (Vec2{250, 150}));
    Frames(2);
    EXPECT_EQ(bar->rect().size(), (Vec2{0, 0}));
    // To bring the size to zero the delta has to cancel what the anchors give: 400 - 400 and 200 -
    // 200.
    EXPECT_EQ(bar->sizeDelta(), (Vec2{-400, -200}));
    EXPECT_EQ(bar->anchoredPosition(), (Vec2{10, 20})) << "resizing keeps the rect in place";
}

TEST_F(UiTweensTest, TweensDieWithTheComponentTheyAnimate) {
    TweenFade(*group, 0, 1).OnUpdate(Note("group"));
    TweenFade(*image, 0, 1).OnUpdate(Note("image"));
    Frames(1);
    EXPECT_EQ(Take(), (tween_test::Lines{"group", "image"}));
    game.Destroy(group);  // only the group: the image's tween goes on
    Frames(2);
    // Destroy takes effect after the tweens of the coming frame have run. The first frame
    // therefore still notes both, and the second notes the image alone.
    EXPECT_EQ(Take(), (tween_test::Lines{"group", "image", "image"}));
    // Three of the four quarters of the second have passed, so the image's tween is still running
    // and is the one left.
    EXPECT_EQ(tweens.activeCount(), 1);
}

namespace {

// A counter climbs through whole numbers in its format, ends on the exact total, and copes
// with totals near the top of the money's range.
TEST_F(UiTweensTest, ACounterWritesWholeNumbersIntoItsText) {
    auto* text =
        game.CreateObjectWith<engine::RectTransform>("count")->AddComponent<engine::Text>();
    TweenCounter(*text, 0, 100, 1, [](int n) {
        return "$" + std::to_string(n);
    }).SetEase(Ease::Linear);
    EXPECT_EQ(text->text(), "$0") << "the start is shown at once";
    // 30 frames of 1/60 s are half of the second, so the linear count stands at 50. The 40 after
    // them run past the end, where the count must stop at the total.
    Frames(30, 1.0f / 60);
    EXPECT_EQ(text->text(), "$50");
    Frames(40, 1.0f / 60);
    EXPECT_EQ(text->text(), "$100");

    // 2147483647 is the largest 32-bit int, and a float can only round it to 2147483648, which no
    // longer fits. The exact digits show that the end value is not lost in that rounding. With no
    // format given, the plain number is written.
    TweenCounter(*text, 2'000'000'000, 2'147'483'647, 1).SetEase(Ease::Linear);
    Frames(70, 1.0f / 60);
    EXPECT_EQ(text->text(), "2147483647");
}

}  // namespace
