/*
 * Builds a stage where the win celebration and the world bursts replay over a win panel. The
 * builder makes the feedback manager first, since the show component asks for its instance on
 * every round. That component's Update compares the clock with the next due time and starts a
 * whole round of effects at once, two of them at marker transforms under the stage.
 */
#include "content/development/feedback_gallery/feedback_gallery_scene.h"

#include "content/feedback/feedback_content.h"
#include "content/ui_kit/ui_kit.h"
#include "feedback/feedback_system/feedback_manager.h"
#include "platform/engine.h"
#include "platform/render/camera.h"
#include "platform/scene.h"
#include "platform/transform.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/sprite_shapes.h"
#include "platform/ui/text.h"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;

// Plays the celebration and the world bursts now and again, in real time.
class GalleryShow final : public engine::Component {
  public:
    // Update dereferences both without a check, so the builder sets them before the first frame.
    engine::Ref<engine::Transform> heartSpot, starSpot;

    void Update() override {
        // Unscaled, so a slowed or stopped time scale does not hold back the replays.
        float now = engine().clock().unscaledTime;
        if (now < _next) {
            return;
        }
        // Counted from now and not from the old due time, so a late round shifts the later ones:
        // played at 0.27 s, the next is due at 4.27 s.
        _next = now + feedback_gallery::kReplayEvery;
        feedback::CelebrateWin();
        auto* manager = Core::FeedbackSystem::VN_FeedbackSystem_FeedBackManager::Instance();
        manager->PlayFeedback(feedback::kHeartId, *heartSpot);
        manager->PlayFeedback(feedback::kBarSparkleId, *starSpot);
        manager->PlayFeedback(feedback::kSparkleId);
    }

  private:
    // Measured on the engine's clock: if 0.25 s have already passed when the stage is built, the
    // first round plays on its first Update.
    float _next = feedback_gallery::kFirstPlay;
};

void BuildWinPanel(engine::Engine& engine) {
    GameObject* canvas = engine.CreateObjectWith<RectTransform>("Screen");
    kit::AddCanvas(*canvas);
    GameObject* panel =
        engine.CreateObjectWith<RectTransform>(feedback_gallery::kWinPanel, canvas->transform());
    auto* rt = static_cast<RectTransform*>(panel->transform());
    // Both anchors share one point, so the size delta is the panel's full size.
    rt->set_anchorMin({0.5f, 0.55f});
    rt->set_anchorMax({0.5f, 0.55f});
    rt->set_sizeDelta({860, 900});
    auto* image = panel->AddComponent<engine::Image>();
    image->set_sprite(engine::MakeRoundedRectSprite("Panel", 40));
    // Sliced drawing keeps the rounded corners at their own size while the middle stretches.
    image->set_type(engine::ImageType::Sliced);
    image->set_color({0.16f, 0.20f, 0.42f, 1});
    GameObject* title = engine.CreateObjectWith<RectTransform>("Title", panel->transform());
    auto* titleRect = static_cast<RectTransform*>(title->transform());
    // 12 percent of the panel's 900 units puts the title 108 above its lower edge.
    titleRect->set_anchorMin({0.5f, 0.12f});
    titleRect->set_anchorMax({0.5f, 0.12f});
    titleRect->set_sizeDelta({800, 120});
    auto* text = title->AddComponent<engine::Text>();
    text->set_text("LEVEL 7");
    text->set_fontSize(90);
    text->set_color(Color::White());
    text->set_alignment(engine::TextAlignment::MiddleCenter);
}

}  // namespace

void BuildFeedbackGalleryScene(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    feedback::BuildFeedbackManager(scene);
    GameObject* camera = scene.CreateObject("Main Camera");
    camera->set_tag(engine::Camera::kMainCameraTag);
    camera->AddComponent<engine::Camera>()->backgroundColor = {0.55f, 0.78f, 0.95f, 1};
    // Six units in front of the z = 0 plane where both effect spots lie.
    camera->transform()->set_position({0, 0, -6});
    BuildWinPanel(engine);
    feedback::BuildFeedbackOverlay(scene);
    GameObject* stage = scene.CreateObject("Stage");
    auto* show = stage->AddComponent<GalleryShow>();
    show->heartSpot = engine.CreateObject("HeartSpot", stage->transform())->transform();
    show->heartSpot->set_position({-1.4f, -2.4f, 0});
    show->starSpot = engine.CreateObject("StarSpot", stage->transform())->transform();
    show->starSpot->set_position({1.4f, -2.4f, 0});
    feedback::BuildTableFeedback(scene);
}

}  // namespace content
