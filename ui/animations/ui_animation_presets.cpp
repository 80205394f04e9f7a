/*
 * Turns the animation asset into components on objects. Reading checks each preset as it is parsed
 * and then checks that names are unique across the list, so a lookup by name has one answer. A
 * caller loads the list, finds a preset and passes it to AddUIAnimation, which picks the component
 * class from the kind and copies the timing fields onto it.
 */
#include "ui/animations/ui_animation_presets.h"

#include <set>

#include "platform/engine.h"
#include "platform/ui/rect_transform.h"
#include "ui/animations/fade_anim.h"
#include "ui/animations/move_at_open_anim.h"
#include "ui/animations/scale_anim.h"
#include "ui/animations/transform_scale.h"

namespace Morvane::UI {

namespace {

// Matches exactly, case included, so "Slide" is rejected. Nothing is returned after the last Fail,
// so Fail must not come back to its caller; the checks in the functions below lean on this too.
UIAnimationKind KindOf(const engine::AssetReader& reader) {
    std::string kind = reader.String("kind");
    if (kind == "slide") {
        return UIAnimationKind::Slide;
    }
    if (kind == "size") {
        return UIAnimationKind::Size;
    }
    if (kind == "scale") {
        return UIAnimationKind::Scale;
    }
    if (kind == "fade") {
        return UIAnimationKind::Fade;
    }
    reader.Fail("kind", "expected slide, size, scale or fade");
}

engine::Vec2 OffsetOf(const engine::AssetReader& reader) {
    // Order matters: [0, -600] means x 0 and y -600.
    std::vector<engine::AssetReader> xy = reader.Array("startOffset");
    if (xy.size() != 2) {
        reader.Fail("startOffset", "expected two numbers, x and y");
    }
    return {xy[0].AsFloat(), xy[1].AsFloat()};
}

}  // namespace

void ReadAsset(const engine::AssetReader& reader, UIAnimationPreset& out) {
    out.name = reader.String("name");
    out.kind = KindOf(reader);
    out.duration = reader.Float("duration");
    // Only the slide and size components pass their ease to the tween. An ease on the other kinds
    // would have no effect, so it is refused instead of being silently ignored.
    bool eased = out.kind == UIAnimationKind::Slide || out.kind == UIAnimationKind::Size;
    if (reader.Has("ease")) {
        if (!eased) {
            reader.Fail("ease", "scales and fades take the tween library's default ease");
        }
        std::string name = reader.String("ease");
        std::optional<engine::Ease> ease = engine::EaseFromName(name);
        if (!ease) {
            reader.Fail("ease", "unknown ease \"" + name + "\"");
        }
        // Reached only with a known name. Without the key, out.ease keeps what it held, InOutSine
        // in a fresh preset.
        out.ease = *ease;
    }
    out.activationDelay = reader.FloatOr("activationDelay", 0);
    out.deactivationDelay = reader.FloatOr("deactivationDelay", 0);
    out.makeAuto = reader.BoolOr("makeAuto", false);
    // The offset is required for a slide and not looked at for the other kinds.
    if (out.kind == UIAnimationKind::Slide) {
        out.startOffset = OffsetOf(reader);
    }
}

void ReadAsset(const engine::AssetReader& reader, UIAnimationPresets& out) {
    out.presets = reader.ReadList<UIAnimationPreset>("presets");
    std::set<std::string> names;
    for (const UIAnimationPreset& preset : out.presets) {
        // insert reports false in second when the name is already there. Find stops at the first
        // match, so a second preset of that name could never be reached.
        if (!names.insert(preset.name).second) {
            reader.Fail("presets", "two presets are named \"" + preset.name + "\"");
        }
    }
}

const UIAnimationPreset* UIAnimationPresets::Find(std::string_view name) const {
    for (const UIAnimationPreset& preset : presets) {
        if (preset.name == name) {
            // Points into the presets vector, so it holds only while that vector is neither
            // changed nor destroyed.
            return &preset;
        }
    }
    return nullptr;
}

const UIAnimationPresets& UIAnimationPresets::Load() {
    return engine::Engine::Current().resources().Load<UIAnimationPresets>(kResourceName);
}

// The slide's offset is not copied here, since it needs the rect's position; AddUIAnimation deals
// with it.
void ApplyPreset(const UIAnimationPreset& preset, VN_UIComponents_AnimationBase& animation) {
    animation.duration = preset.duration;
    animation.ease = preset.ease;
    animation.activationDelay = preset.activationDelay;
    animation.deactivationDelay = preset.deactivationDelay;
    animation.makeAuto = preset.makeAuto;
}

VN_UIComponents_AnimationBase* AddUIAnimation(engine::GameObject& object,
                                              const UIAnimationPreset& preset) {
    VN_UIComponents_AnimationBase* animation = nullptr;
    switch (preset.kind) {
        case UIAnimationKind::Slide: {
            auto* slide = object.AddComponent<VN_UIComponents_Animation_MoveAtOpenAnim>();
            if (engine::RectTransform* rect = slide->RectTransform()) {
                // The preset stores an offset but the component wants a position: a rect placed at
                // (100, -40) with offset (0, -600) enters from (100, -640). The rect still stands
                // at its resting place here, because nothing has moved it yet.
                slide->startPosition = rect->anchoredPosition() + preset.startOffset;
            }
            animation = slide;
            break;
        }
        case UIAnimationKind::Size:
            animation = object.AddComponent<VN_UIComponents_Animation_ScaleAnim>();
            break;
        case UIAnimationKind::Scale:
            animation = object.AddComponent<VN_UIComponents_Animation_TransformScale>();
            break;
        case UIAnimationKind::Fade:
            // The fade finds its group when it wakes: the group comes first.
            if (!object.GetComponent<engine::CanvasGroup>()) {
                object.AddComponent<engine::CanvasGroup>();
            }
            animation = object.AddComponent<
                BaseProject::Core::UISystem::Animation::VN_UIComponents_Animation_FadeAnim>();
            break;
    }
    // Each kind needs a case above, since animation is dereferenced here. Applying the timing
    // after the component is added is fine: none of the four Awake overrides reads it.
    ApplyPreset(preset, *animation);
    return animation;
}

}  // namespace Morvane::UI
