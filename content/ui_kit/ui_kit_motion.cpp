// The kit's moving pieces: particle effects over the UI, animators, the guide's hand.
#include "content/ui_kit/animation_library.h"
#include "content/ui_kit/ui_kit.h"

namespace content::kit {

namespace {

void Tune(engine::ParticleSystem& system, const EffectLook& look, engine::Color color) {
    system.main.duration = look.duration;
    system.main.loop = look.loop;
    system.main.startLifetime = look.lifetime;
    system.main.startSpeed = look.speed;
    system.main.startSize = look.size;
    system.main.startColor = color;
    system.main.sprite = look.sprite;
    // Gravity is times 9.81 units a second squared.
    system.main.gravityModifier = look.gravity / 9.81f;
    system.main.playOnAwake = look.loop;
    system.main.useUnscaledTime = true;  // the UI moves while the game is paused
    system.emission.rateOverTime = look.rate;
    if (look.burst > 0) {
        system.emission.bursts = {{0, look.burst}};
    }
    system.shape.shapeType = engine::ParticleShapeType::Sphere;
    system.shape.radius = look.radius;
}

}  // namespace

engine::ParticleSystem& UiKit::Effect(engine::Transform& parent, std::string name,
                                      std::string_view lookName, const Place& place) {
    const EffectLook& look = _style.Effect(lookName);
    engine::GameObject& root = Make(parent, std::move(name), place);
    engine::ParticleSystem* first = nullptr;
    for (std::size_t i = 0; i < look.colors.size(); ++i) {
        engine::GameObject& holder =
            i == 0 ? root : Make(*root.transform(), "Emitter" + std::to_string(i), Place::Fill());
        auto* system = holder.AddComponent<engine::ParticleSystem>();
        Tune(*system, look, look.colors[i]);
        first = first ? first : system;
    }
    return *first;
}

engine::Animator& UiKit::Animate(engine::RectTransform& target, std::string_view controller) {
    auto* animator = target.gameObject()->AddComponent<engine::Animator>();
    animator->set_runtimeAnimatorController(AnimatorControllerNamed(_engine, controller));
    // Screens play on while the game's time is stopped.
    animator->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    return *animator;
}

engine::Animator& UiKit::GuideHand(engine::Transform& parent, std::string name,
                                   const Place& place) {
    engine::RectTransform& guide = Group(parent, std::move(name), place);
    // The guide's states move the hand in canvas units for a hand of this size.
    constexpr float kHand = 150;
    engine::Vec2 size = place.size;
    static const std::shared_ptr<const engine::Sprite> ring = PaintIcon(
        "guide_ring", {Arc({0.5f, 0.5f}, 0.38f, 0.48f, 0, 6.2832f, engine::Color::White())}, 128);
    engine::Image& circle = Picture(guide, "Ring", ring, Place::Sized(size * 0.8f));
    engine::Color tint = _style.Color("blue");
    tint.a = 0.8f;
    circle.set_color(tint);
    // The fingertip of the hand icon sits near its top left; the guide's states keep it on the
    // rect's middle.
    IconImage(guide, "Hand", Icon::Hand, Place::Sized({kHand, kHand}));
    return Animate(guide, "TapGuide");
}

}  // namespace content::kit
