#pragma once
// The tuned show and hide animations from the data asset "UIAnimations": named presets that
// scene builders add to their objects.

#include <string>
#include <string_view>
#include <vector>

#include "platform/ease.h"
#include "platform/math.h"
#include "platform/resources.h"

namespace engine {
class GameObject;
}

namespace Morvane::UI {

class VN_UIComponents_AnimationBase;

enum class UIAnimationKind { Slide, Size, Scale, Fade };

// A kind with its duration, ease, delays and, for a slide, the offset it enters from.
struct UIAnimationPreset {
    std::string name;
    UIAnimationKind kind = UIAnimationKind::Fade;
    float duration = 0.5f;
    // Slides and sizes only; scales and fades take the tween library's default ease.
    engine::Ease ease = engine::Ease::InOutSine;
    float activationDelay = 0;
    float deactivationDelay = 0;
    bool makeAuto = false;
    // Slides only: where it enters from, relative to where it is placed.
    engine::Vec2 startOffset;
};

struct UIAnimationPresets {
    static constexpr const char* kResourceName = "UIAnimations";

    std::vector<UIAnimationPreset> presets;

    // nullptr when no preset has the name.
    const UIAnimationPreset* Find(std::string_view name) const;
    // The running engine's asset, read once.
    static const UIAnimationPresets& Load();
};

// A missing name, kind or duration, an unknown kind or ease, an ease on a scale or fade, a
// slide without a two-number offset, or two presets of one name: an error naming the key.
void ReadAsset(const engine::AssetReader& reader, UIAnimationPreset& out);
void ReadAsset(const engine::AssetReader& reader, UIAnimationPresets& out);

// Sets the timing fields of `animation` from the preset (not its kind).
void ApplyPreset(const UIAnimationPreset& preset, VN_UIComponents_AnimationBase& animation);
// Adds an animation of the preset's kind to `object`, set up from the preset. Place the rect
// first: a slide enters from where the rect stands plus the preset's offset. A fade brings a
// canvas group when the object has none.
VN_UIComponents_AnimationBase* AddUIAnimation(engine::GameObject& object,
                                              const UIAnimationPreset& preset);

}  // namespace Morvane::UI
