#pragma once
// What each guide plays and what each instruction says: the animator state of a gesture and
// the line of text of an instruction, as the guide's authored animators and texts name them.

#include <string_view>

#include "foundation/events/guide_types.h"

namespace Core::Guides {

// Which animator a gesture plays on, if any.
enum class GuideAnimator { Hand, Dots, None };

// The animator and state of a gesture; NoAds plays none (it shows a badge).
GuideAnimator AnimatorOf(TypeOfGuide type);
std::string_view GuideStateName(TypeOfGuide type);

// The instruction's line as written ("Tap & Hold To Roll"); empty for an unknown value.
std::string_view InstructionText(InstructionType type);

}  // namespace Core::Guides
