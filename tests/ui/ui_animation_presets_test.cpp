// The tuned UI animations: every preset of the game's asset builds an animation that shows
// and hides in the preset's times, and authoring slips in the asset are errors naming the key.
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/resources.h"
#include "platform/tween/tween_manager.h"
#include "platform/ui/canvas_group.h"
#include "support/temp_folder.h"
#include "ui/animations/animation_base.h"
#include "ui/animations/ui_animation_presets.h"
#include "ui/element_fixture.h"

namespace {

using Morvane::UI::UIAnimationKind;
using Morvane::UI::UIAnimationPreset;
using Morvane::UI::UIAnimationPresets;
using ui_system_test::RectOf;

class UiAnimationPresetsTest : public ui_system_test::ElementFixture {};

TEST_F(UiAnimationPresetsTest, EveryPresetShowsAndHidesInItsOwnTimes) {
    // An empty preset list would let the loop below pass without checking anything, hence the
    // assertion that follows.
    const UIAnimationPresets& assets = UIAnimationPresets::Load();
    ASSERT_FALSE(assets.presets.empty());
    for (const UIAnimationPreset& preset : assets.presets) {
        Core::UISystem::VN_UISystem_UIElement* element = MakeElement(preset.name);
        engine::GameObject& object = *element->gameObject();
        Morvane::UI::VN_UIComponents_AnimationBase* animation = AddUIAnimation(object, preset);
        // The element is switched off after its animation is attached, so Show has to bring it
        // back from the inactive state.
        object.SetActive(false);
        EXPECT_EQ(animation->duration, preset.duration) << preset.name;
        EXPECT_EQ(animation->ease, preset.ease) << preset.name;

        float showTime = element->Show();
        // The returned time covers the wait before the animation as well as the animation itself.
        EXPECT_FLOAT_EQ(showTime, preset.duration + preset.activationDelay) << preset.name;
        // Read before any frame has run: Show itself must already have put the sliding element at
        // its start offset, otherwise it would flash at its final place first.
        if (preset.kind == UIAnimationKind::Slide) {
            EXPECT_EQ(RectOf(object).anchoredPosition(), kPlace + preset.startOffset)
                << preset.name << " enters from its offset";
        }
        // Rounds the time up to whole frames so that the animation has surely ended: a time of 2.5
        // frames runs 3.
        Seconds(std::ceil(showTime / kFrame) * kFrame);
        // Whatever the kind moved, the element must end at its authored place, size, scale and
        // opacity, so these checks run for every preset.
        EXPECT_EQ(RectOf(object).anchoredPosition(), kPlace) << preset.name;
        EXPECT_EQ(RectOf(object).rect().size(), kSize) << preset.name;
        EXPECT_EQ(object.transform()->localScale(), engine::Vec3::One()) << preset.name;
        // The group is looked up because not every object need have one; alpha is checked just
        // where it exists.
        if (auto* group = object.GetComponent<engine::CanvasGroup>()) {
            EXPECT_EQ(group->alpha(), 1) << preset.name;
        }

        float hideTime = element->Hide();
        EXPECT_FLOAT_EQ(hideTime, preset.duration + preset.deactivationDelay) << preset.name;
        Seconds(std::ceil(hideTime / kFrame) * kFrame);
        // Hide has to finish by switching the object off, not just by leaving it out of sight.
        EXPECT_FALSE(object.activeSelf()) << preset.name;
    }
}

TEST(UiAnimationPresets, AuthoringSlipsAreErrorsNamingTheKey) {
    // `preset` is pasted between the brackets of the JSON array, so it may hold several objects,
    // as the duplicate name case does. `fragment` must appear in the error's text.
    struct Case {
        std::string preset, fragment;
    };
    const std::vector<Case> cases = {
        {R"({"name": "a", "kind": "spin", "duration": 1})", "presets[0].kind"},
        {R"({"name": "a", "kind": "slide", "duration": 1, "ease": "OutWobble",
             "startOffset": [0, 1]})",
         "presets[0].ease"},
        {R"({"name": "a", "kind": "fade", "duration": 1, "ease": "OutCubic"})", "presets[0].ease"},
        {R"({"name": "a", "kind": "slide", "duration": 1})", "presets[0].startOffset"},
        {R"({"name": "a", "kind": "slide", "duration": 1, "startOffset": [1]})",
         "presets[0].startOffset"},
        {R"({"name": "a", "kind": "size"})", "presets[0].duration"},
        {R"({"name": "a", "kind": "size", "duration": 1}, {"name": "a", "kind": "fade",
             "duration": 1})",
         "two presets are named \"a\""},
    };
    for (const Case& c : cases) {
        test_support::TempFolder folder;
        // The stream is a temporary, so it is closed and its text written out at the end of this
        // statement, before the resources read the file.
        std::ofstream(folder.path() / "UIAnimations.json")
            << R"({"presets": [)" << c.preset << "]}";
        engine::Resources assets(folder.path());
        std::string message;
        // If nothing is thrown the message stays empty, the fragment is not found in it and the
        // case fails. An exception of another type is not caught here and fails the test too.
        try {
            assets.Load<UIAnimationPresets>(UIAnimationPresets::kResourceName);
        } catch (const engine::ResourceError& error) {
            message = error.what();
        }
        EXPECT_NE(message.find(c.fragment), std::string::npos)
            << "wanted '" << c.fragment << "' in '" << message << "'";
    }
}

}  // namespace
