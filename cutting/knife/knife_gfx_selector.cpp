/*
 * Keeps one stored look in step with three scene objects. Awake applies the stored look once, and
 * later requests pass through SetGfx, which redraws only on a change.
 */
#include "cutting/knife/knife_gfx_selector.h"

#include <stdexcept>
#include <string>

namespace Game::Morvane::Knife {

void KnifeGfxSelector::SetGfx(KnifeType type) {
    if (type == knifeTypeType) {
        return;
    }
    // Stored before the call because KnifeOpener takes the look from this member, not from an
    // argument.
    knifeTypeType = type;
    KnifeOpener();
}

void KnifeGfxSelector::HideLooks() {
    for (const auto& look : {knifeGfx, razorGfx, cleaverGfx}) {
        if (look) {
            look->SetActive(false);
        }
    }
}

void KnifeGfxSelector::KnifeOpener() {
    HideLooks();
    engine::GameObject* shown = nullptr;
    switch (knifeTypeType) {
        case KnifeType::Knife:
            shown = knifeGfx.get();
            break;
        case KnifeType::Razor:
            shown = razorGfx.get();
            break;
        case KnifeType::Cleaver:
            shown = cleaverGfx.get();
            break;
        default:
            throw std::out_of_range("KNIFE: [KnifeGfxSelector] no look for knife type " +
                                    std::to_string(static_cast<int>(knifeTypeType)));
    }
    // A look with no object set leaves the knife with none of the three shown.
    if (shown) {
        shown->SetActive(true);
    }
}

void KnifeGfxSelector::Awake() {
    if (exactKnifeRenderer) {
        exactKnifeRenderer->set_enabled(false);
    }
    KnifeOpener();
}

}  // namespace Game::Morvane::Knife
