/*
 * Creates in code the objects that carry the game's feedback, and starts the win celebration. The
 * scene gets a manager object, an overlay canvas with confetti, sparkle, caption, praise and
 * pop-ups, and particle bursts for the table. Looks, positions and words come from one
 * FeedbackSettings asset, and each feedback component is given an id by which it can be asked for.
 * CelebrateWin relies on the overlay: its caption id is set there, and so are the word lists of
 * the helper it calls.
 */
#include "content/feedback/feedback_content.h"

#include "content/feedback/feedback_moments.h"
#include "content/feedback/feedback_settings.h"
#include "content/feedback/pop_in.h"
#include "content/ui_kit/ui_kit.h"
#include "feedback/audio_manager.h"
#include "feedback/feedback_system/feedback_helper.h"
#include "feedback/feedback_system/feedback_manager.h"
#include "feedback/feedback_system/feedback_particle.h"
#include "feedback/feedback_system/feedback_text.h"
#include "feedback/feedback_system/feedback_text_anim.h"
#include "feedback/feedback_system/tween_updater.h"
#include "feedback/feedback_system/win_confetti_player.h"
#include "platform/engine.h"
#include "platform/render/animator.h"
#include "platform/render/particle_system.h"
#include "platform/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/outline.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace content::feedback {

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vec2;
namespace fs = Core::FeedbackSystem;

const FeedbackSettings& Settings(engine::Engine& engine) {
    return engine.resources().Load<FeedbackSettings>(kFeedbackAsset);
}

// Both anchors sit on one point, so sizeDelta is the plain size and a zero anchored position puts
// the rect right on that point. An anchor of {0.5, 0.45} means the middle of the parent's width at
// 45 percent of its height. The cast holds because the object is created with a RectTransform.
RectTransform* Rect(engine::Engine& engine, const char* name, engine::Transform* parent,
                    Vec2 anchor, Vec2 size) {
    GameObject* object = engine.CreateObjectWith<RectTransform>(name, parent);
    auto* rt = static_cast<RectTransform*>(object->transform());
    rt->set_anchorMin(anchor);
    rt->set_anchorMax(anchor);
    rt->set_sizeDelta(size);
    rt->set_anchoredPosition({0, 0});
    return rt;
}

// Bold praise over busy pictures: a dark edge keeps it readable over soap and sky alike.
engine::Text* AddText(RectTransform* rt, float size, engine::Color color) {
    auto* outline = rt->gameObject()->AddComponent<engine::Outline>();
    outline->set_effectColor({0.12f, 0.08f, 0.2f, 0.85f});
    outline->set_effectDistance({4, -4});
    auto* text = rt->gameObject()->AddComponent<engine::Text>();
    text->set_fontSize(size);
    text->set_color(color);
    text->set_alignment(engine::TextAlignment::MiddleCenter);
    // Lets taps through to what lies under the text, which is up to 1000 units wide.
    text->set_raycastTarget(false);
    return text;
}

// A particle feedback answering to `id`, its burst as authored.
fs::VN_FeedbackSystem_FeedbackParticle* AddBurst(GameObject& object, const char* id,
                                                 const ParticleLook& look, bool overUi) {
    auto* system = object.AddComponent<engine::ParticleSystem>();
    // The look goes on first, so that the simulation space chosen below for UI bursts has the last
    // word.
    ApplyLook(look, *system);
    if (overUi) {
        // Canvas units, so a burst looks the same on every screen size.
        system->main.simulationSpace = engine::ParticleSimulationSpace::Local;
    }
    auto* feedback = object.AddComponent<fs::VN_FeedbackSystem_FeedbackParticle>();
    feedback->feedbackId = id;
    feedback->particleSystem = system;
    return feedback;
}

// One player on a shared root holds both particle systems, so a single call can fire the two sides
// together. Each side also carries a feedback with the same id, which makes them reachable as a
// feedback too.
void BuildConfetti(engine::Engine& engine, engine::Transform* canvas, const FeedbackSettings& s) {
    RectTransform* root = Rect(engine, "WinConfetti", canvas, {0.5f, 0.5f}, {0, 0});
    auto* player = root->gameObject()->AddComponent<Core::Effects::VN_Effects_WinConfettiPlayer>();
    const std::pair<const char*, Vec2> sides[] = {{"ConfettiLeft", {0.28f, 0.62f}},
                                                  {"ConfettiRight", {0.72f, 0.62f}}};
    for (const auto& [name, anchor] : sides) {
        // Made under the canvas first, so that 0.28 and 0.72 are fractions of the screen width.
        // Under the root, whose size is zero, every anchor would fall on the same point. The move
        // to the root then keeps the world position.
        RectTransform* side = Rect(engine, name, canvas, anchor, {0, 0});
        side->SetParent(root, true);
        auto* feedback = AddBurst(*side->gameObject(), kConfettiId, s.confetti, true);
        player->particles.emplace_back(feedback->particleSystem.get());
    }
}

// Three nested objects share the work: the outer one holds the feedback, the middle one the
// animator, and the inner one the text with its pop-in. The animator can thus move the look
// without touching the object the feedback sits on.
void BuildCaption(engine::Engine& engine, engine::Transform* canvas, const FeedbackSettings& s) {
    RectTransform* caption = Rect(engine, "Caption", canvas, {0.5f, s.caption.y}, {1000, 220});
    auto* feedback = caption->gameObject()->AddComponent<fs::VN_FeedbackSystem_FeedBackTextWAnim>();
    feedback->feedbackId = kCaptionId;
    RectTransform* look = Rect(engine, "CaptionLook", caption, {0.5f, 0.5f}, {1000, 220});
    feedback->animator = look->gameObject()->AddComponent<engine::Animator>();
    RectTransform* textRect = Rect(engine, kCaptionTextName, look, {0.5f, 0.5f}, {1000, 220});
    feedback->feedbackText = AddText(textRect, s.caption.fontSize, s.caption.color);
    textRect->gameObject()->AddComponent<PopIn>()->seconds = s.caption.popSeconds;
    // Text and look start hidden, while the caption object stays active, since it holds the
    // feedback component that has to answer.
    textRect->gameObject()->SetActive(false);
    look->gameObject()->SetActive(false);
}

void BuildPraiseText(engine::Engine& engine, engine::Transform* canvas, const FeedbackSettings& s) {
    RectTransform* rt = Rect(engine, "PraiseText", canvas, {0.5f, s.praiseText.y}, {1000, 180});
    // White with zero alpha: the text object is active from the start but shows nothing until its
    // colour is changed.
    engine::Text* text = AddText(rt, s.praiseText.fontSize, {1, 1, 1, 0});
    auto* feedback = rt->gameObject()->AddComponent<fs::VN_FeedbackSystem_FeedBackText>();
    feedback->feedbackId = kPraiseId;
    feedback->text = text;
    const auto& info = engine.resources().Load<fs::VN_FeedbackSystem_FeedbackInfo>(
        fs::VN_FeedbackSystem_FeedbackInfo::kResourceName);
    // A pool name that is not in the feedback info gives null, and the component then keeps its
    // default feedback.
    if (const auto* pool = info.Find(s.praiseText.pool)) {
        feedback->feedback = *pool;
    }
}

// Each copy names the prefab it came from (its template is one), held weakly here so the
// prefab does not own itself.
engine::PrefabPtr PopUpPrefab(float fontSize, float popSeconds) {
    // The builder needs a handle to the prefab before the prefab exists. It therefore captures
    // this shared slot, still empty, which is filled once MakePrefabWith has returned.
    auto self = std::make_shared<std::weak_ptr<const engine::Prefab>>();
    engine::PrefabPtr prefab = engine::MakePrefabWith<RectTransform>(
        "FeedbackPopUp", [fontSize, popSeconds, self](GameObject& root) {
            auto* rt = static_cast<RectTransform*>(root.transform());
            rt->set_sizeDelta({900, 160});
            auto* popUp = root.AddComponent<fs::VN_FeedbackSystem_AnimatedFeedbackText>();
            popUp->targetAnimator = root.AddComponent<engine::Animator>();
            popUp->targetText = AddText(rt, fontSize, engine::Color::White());
            // Sample text; the pattern made from this prefab is switched off, so it does not show
            // there.
            popUp->targetText->set_text("+1");
            popUp->animTime = 1.2f;
            popUp->animationName = "PopUp";
            // Read when a copy is built, not when the prefab is defined. A copy built before the
            // slot is filled would get null here.
            popUp->source = self->lock();
            root.AddComponent<PopIn>()->seconds = popSeconds;
        });
    *self = prefab;
    return prefab;
}

void BuildPopUps(engine::Engine& engine, engine::Transform* canvas, const FeedbackSettings& s) {
    RectTransform* rt = Rect(engine, "PopUps", canvas, {0.5f, 0.45f}, {0, 0});
    auto* feedback = rt->gameObject()->AddComponent<fs::VN_FeedbackSystem_FeedBackTextWithAnim>();
    feedback->feedbackId = kPopUpId;
    // Pop-ups have no settings of their own: they take the font size of the praise text and the
    // pop time of the caption, so changing either one changes them as well.
    engine::PrefabPtr prefab = PopUpPrefab(s.praiseText.fontSize, s.caption.popSeconds);
    // The template handed to the feedback is a component on a live copy, not on the prefab. The
    // copy is parented here and switched off, so it serves as a pattern without being seen.
    GameObject* pattern = engine.Instantiate(*prefab, rt);
    pattern->SetActive(false);
    feedback->animatedTextTemplate =
        pattern->GetComponent<fs::VN_FeedbackSystem_AnimatedFeedbackText>();
}

}  // namespace

// The tween updater sits on the manager's object and is set to the normal update, so both live and
// go together.
GameObject* BuildFeedbackManager(engine::Scene& scene) {
    GameObject* object = scene.CreateObject("FeedBackManager");
    object->AddComponent<VN_TweenUpdater>()->SetUpdateType(engine::UpdateMode::Normal);
    object->AddComponent<fs::VN_FeedbackSystem_FeedBackManager>();
    return object;
}

GameObject* BuildFeedbackOverlay(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    const FeedbackSettings& s = Settings(engine);
    // Hands over the words before any caption can be asked for through the helper.
    BaseProject::Core::FeedbackSystem::VN_FeedbackSystem_FeedbackHelper::SetWordLists(
        s.goodFeedbacks, s.badFeedbacks);
    GameObject* root = engine.CreateObjectWith<RectTransform>(kOverlayName);
    // The sorting order comes from the settings and decides which other canvases the whole overlay
    // is drawn above.
    kit::AddCanvas(*root).set_sortingOrder(s.overlaySortingOrder);
    engine::Transform* canvas = root->transform();
    BuildConfetti(engine, canvas, s);
    RectTransform* sparkle = Rect(engine, "Sparkle", canvas, {0.5f, 0.5f}, {0, 0});
    // Placed in the middle of the screen with no size; the burst uses local space like the
    // confetti, since it too lies on the canvas.
    AddBurst(*sparkle->gameObject(), kSparkleId, s.sparkle, true);
    BuildCaption(engine, canvas, s);
    BuildPraiseText(engine, canvas, s);
    BuildPopUps(engine, canvas, s);
    return root;
}

// These bursts are plain scene objects outside any canvas, so they pass false and keep the
// simulation space their look gives them. Hearts and bar sparkle have separate ids and can be
// fired independently.
void BuildTableFeedback(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    const FeedbackSettings& s = Settings(engine);
    AddBurst(*scene.CreateObject("Hearts"), kHeartId, s.hearts, false);
    AddBurst(*scene.CreateObject("BarSparkle"), kBarSparkleId, s.barSparkle, false);
    scene.CreateObject("FeedbackMoments")->AddComponent<FeedbackMoments>()->settings = s.moments;
}

void CelebrateWin() {
    // The sound plays only when a confetti player was there to fire, so it is not heard without
    // confetti. The caption below is requested either way.
    if (Core::Effects::VN_Effects_WinConfettiPlayer::PlayIfPresent()) {
        Core::VN_Audio_Manager::Instance()->PlaySound(Core::Sound::SuccessConfetti);
    }
    BaseProject::Core::FeedbackSystem::VN_FeedbackSystem_FeedbackHelper::SetRandomFeedbackText(
        kCaptionId);
}

}  // namespace content::feedback
