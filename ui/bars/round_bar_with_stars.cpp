/*
 * Adds star awards to the sliding bar: the base moves the bar first, then the star count selects
 * which threshold is tested next.
 */
#include "ui/bars/round_bar_with_stars.h"

#include <string>

#include "platform/debug.h"
#include "platform/game_object.h"
#include "platform/render/animator.h"

namespace Core::UISystem {

void RoundBarControlWithStarsSystem::Awake() {
    RoundBarControl::Awake();
    animator = gameObject()->GetComponent<engine::Animator>();
}

void RoundBarControlWithStarsSystem::SetCurrentTime(float time) {
    RoundBarControl::SetCurrentTime(time);
    // Separate ifs in rising order, not an else chain, let one call pass several: a first time of
    // 96 takes stars from 0 to 3.
    if (time > 0 && stars == 0) {
        WinStar("ProgressBar1Star");
    }
    if (time > 50 && stars == 1) {
        WinStar("ProgressBar2star");
    }
    if (time > 95 && stars == 2) {
        WinStar("ProgressBar3star");
    }
}

void RoundBarControlWithStarsSystem::WinStar(const char* state) {
    ++stars;
    if (animator) {
        animator->Play(state);
    }
    Debug::Log("Progress Bar Star = " + std::to_string(stars));
}

}  // namespace Core::UISystem
