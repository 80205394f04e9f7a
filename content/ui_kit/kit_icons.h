#pragma once
// The screens' icons, drawn by code in the hand of the upgrade icons: flat figures with a
// highlight, on a clear ground, in the inks of the style sheet. Each icon is a generator (its
// shapes) and a cached sprite painted from it.

#include <memory>
#include <string_view>
#include <vector>

#include "content/ui_kit/icon_painter.h"
#include "content/ui_kit/ui_style.h"

namespace content::kit {

enum class Icon {
    StarFilled,
    StarEmpty,
    Lock,
    Play,
    Gear,
    SoundOn,
    SoundOff,
    VibrationOn,
    VibrationOff,
    Close,
    ArrowLeft,
    ArrowRight,
    ArrowUp,
    ArrowDown,
    Hand,
    Coin,
    Gift,
    Tv,
    Check,
};

// Every icon, in declaration order (galleries, tests).
const std::vector<Icon>& AllIcons();
std::string_view NameOf(Icon icon);

// The drawing of an icon in the unit square.
std::vector<IconShape> IconShapes(Icon icon, const IconInks& inks);

// The drawing painted at `pixels` a side (0: the sheet's size); the same icon, inks and size
// give the same shared sprite.
std::shared_ptr<const engine::Sprite> IconSprite(Icon icon, const IconInks& inks, int pixels = 0);

}  // namespace content::kit
