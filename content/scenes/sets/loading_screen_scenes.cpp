/*
 * Builds the two scenes of the loading screen from one LoadingScreenLook. The core scene is a
 * single object that is told when to start and how long to run. The UI scene is a canvas over an
 * inactive screen with backdrop, title and bar, and an initializer on the canvas is given the
 * screen and the bar's fill to work on. The builders share no object, only the look.
 */
#include "content/scenes/sets/loading_screen_scenes.h"

#include "content/ui_kit/ui_kit.h"
#include "platform/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/loading/fake_loading_scene_initializer.h"
#include "ui/loading/loading_screen_initializer.h"
#include "ui/ui_screen.h"

namespace content::sets {

namespace {

// With these numbers the title spans 160 to 360 above the bar's centre, so a bar up to 320 high
// stays clear of it.
constexpr float kTitleHeight = 200;
constexpr float kTitleFontSize = 120;
constexpr float kTitleAbove = 260;  // the title's centre above the bar's

// The cast is unchecked, so pass only objects created with a RectTransform, as the canvas and
// those from Child are.
engine::RectTransform* Rect(engine::GameObject& object) {
    return static_cast<engine::RectTransform*>(object.transform());
}

// Uses CreateObjectWith so that the object gets the RectTransform that Rect relies on.
engine::GameObject* Child(engine::Scene& scene, const char* name, engine::Transform& parent) {
    return scene.engine().CreateObjectWith<engine::RectTransform>(name, &parent);
}

void FillParent(engine::RectTransform& rect) {
    rect.set_anchorMin({0, 0});
    rect.set_anchorMax({1, 1});
    rect.set_sizeDelta({0, 0});
}

// Both anchors sit at the parent's centre, so size is the full size of the rect and position is
// measured from that centre.
engine::Image* Centred(engine::Scene& scene, const char* name, engine::Transform& parent,
                       engine::Vec2 position, engine::Vec2 size, engine::Color color) {
    engine::GameObject* object = Child(scene, name, parent);
    engine::RectTransform* rect = Rect(*object);
    rect->set_anchorMin({0.5f, 0.5f});
    rect->set_anchorMax({0.5f, 0.5f});
    rect->set_sizeDelta(size);
    rect->set_anchoredPosition(position);
    auto* image = object->AddComponent<engine::Image>();
    image->set_color(color);
    return image;
}

}  // namespace

void BuildLoadingScreenCore(engine::Scene& scene, const LoadingScreenLook& look) {
    auto* loading =
        scene.CreateObject("LoadingScene")
            ->AddComponent<Core::Extras::VN_LoadingScreen_FakeLoadingSceneInitializer>();
    loading->executeTime = Core::VN_Execute_TimeBasedExecutor::ExecuteTimeType::Start;
    // In seconds; ReadAsset has already reported a negative value, while zero passes.
    loading->duration = look.duration;
}

void BuildLoadingScreenUi(engine::Scene& scene, const LoadingScreenLook& look) {
    engine::GameObject* canvas = scene.engine().CreateObjectWith<engine::RectTransform>("Loading");
    kit::AddCanvas(*canvas);
    engine::GameObject* screen = Child(scene, "LoadingScreen", *canvas->transform());
    FillParent(*Rect(*screen));
    // Down until the loading scene asks for it.
    screen->SetActive(false);
    auto* backdrop = screen->AddComponent<engine::Image>();
    backdrop->set_color(look.backdrop);
    backdrop->set_raycastTarget(true);

    engine::GameObject* title = Child(scene, "Title", *screen->transform());
    engine::RectTransform* titleRect = Rect(*title);
    // The anchors span the full width at mid-height. A zero x in sizeDelta therefore means as wide
    // as the screen, while y is the actual height.
    titleRect->set_anchorMin({0, 0.5f});
    titleRect->set_anchorMax({1, 0.5f});
    titleRect->set_sizeDelta({0, kTitleHeight});
    titleRect->set_anchoredPosition({0, kTitleAbove});
    auto* text = title->AddComponent<engine::Text>();
    text->set_text(look.title);
    text->set_fontSize(kTitleFontSize);
    text->set_alignment(engine::TextAlignment::MiddleCenter);
    text->set_color(look.titleColor);
    text->set_raycastTarget(false);

    // Back and fill share place and size, so the order matters: the fill is made second in order
    // to lie over the back.
    Centred(scene, "BarBack", *screen->transform(), {0, 0}, look.barSize, look.barBack);
    engine::Image* fill =
        Centred(scene, "BarFill", *screen->transform(), {0, 0}, look.barSize, look.barFill);
    // The rect keeps its full size and the fill amount decides how much of it shows; at 0 the bar
    // starts empty.
    fill->set_type(engine::ImageType::Filled);
    fill->set_fillMethod(engine::FillMethod::Horizontal);
    fill->set_fillAmount(0);

    auto* ui = screen->AddComponent<Core::UISystem::VN_UISystem_UIScreen>();
    // The initializer sits on the canvas because the screen it has to raise starts inactive.
    auto* initializer =
        canvas->AddComponent<UISystem::VN_UIComponents_FakeLoadingScreenInitializer>();
    initializer->loadingScreen = ui;
    initializer->fill = fill;
}

}  // namespace content::sets
