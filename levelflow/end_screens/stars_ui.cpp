/*
 * Prepares the three score bars and fills them through one tween sequence, so each starts when the
 * one before it ends. A bar that is not assigned is skipped when drawing but still takes its time
 * in the sequence.
 */
#include "levelflow/end_screens/stars_ui.h"

#include <algorithm>
#include <memory>

#include "platform/engine.h"
#include "platform/tween/sequence.h"
#include "platform/tween/tween_manager.h"
#include "ui/bars/round_bar_with_stars.h"

namespace BaseProject::UI::EndScreensManagement {

namespace {

constexpr float kMaxScore = 100;
constexpr float kSecondsPerFullBar = 0.5f;

using Bar = engine::Ref<::Core::UISystem::RoundBarControlWithStarsSystem>;

engine::Tween RunUp(engine::TweenManager& tweens, const Bar& bar, float target,
                    const engine::Object* owner) {
    // Shared by the getter and the setter, which both outlive this call.
    auto value = std::make_shared<float>(0.0f);
    return tweens.To([value] { return *value; },
                     [value, bar](float v) {
                         *value = v;
                         if (bar) {
                             bar->SetCurrentTime(v);
                         }
                     },
                     target, target * kSecondsPerFullBar / kMaxScore, owner);
}

}  // namespace

void VN_UI_StarsUI::SetTheStars(const StarsUiData& data) {
    for (const Bar& bar : {Decorations, Creativity, Colors}) {
        if (bar) {
            bar->SetUp(kMaxScore, true);
        }
    }
    auto& tweens = engine().Subsystem<engine::TweenManager>();
    // Creativity is clamped first, so 120 would run to 100 in half a second.
    tweens.NewSequence()
        .SetTarget(this)
        .Append(RunUp(tweens, Decorations, data.Decorations, this))
        .Append(RunUp(tweens, Creativity, std::clamp(data.Creativity, 0.0f, kMaxScore), this))
        .Append(RunUp(tweens, Colors, data.Colors, this));
}

}  // namespace BaseProject::UI::EndScreensManagement
