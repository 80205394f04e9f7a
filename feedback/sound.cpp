/*
 * Translates between sound ids and their names through one table, indexed by the id's number in
 * one direction and searched from the start in the other.
 */
#include "feedback/sound.h"

#include <array>
#include <string>

namespace Core {

namespace {

// The order must follow the enum's numbering: GeneralButton is 1, so it sits second. A name left
// out would still compile, shifting the later names and leaving the last one empty.
constexpr std::array<std::string_view, kSoundCount> kNames = {
    "Background",
    "GeneralButton",
    "CameraFlash",
    "Eyeliner",
    "OneByOneAddToLashes",
    "OneByOneDipInGlue",
    "MascaraOrBrush",
    "RemoveExtension",
    "Lipstick",
    "MakeupEyeshadow",
    "MakeupGlitters",
    "UiDotsBar",
    "UiEndLevelScreenUnlockBar",
    "UiEndLevelScreenHartsBar",
    "LashLiftingGlueAdding",
    "LashLiftingGlueSpreading",
    "LashLiftingStickOn",
    "LashLiftingStickOff",
    "SuccessConfetti",
    "FeedbackHarts",
    "FeedbackText",
    "UnlockItem",
    "CleaningSpray",
    "Coins",
    "CleaningBubbleBlow",
    "BackgroundChooseBattle",
    "None",
};

}  // namespace

std::string SoundName(Sound sound) {
    auto index = static_cast<int>(sound);
    if (index < 0 || index >= kSoundCount) {
        return std::to_string(index);
    }
    return std::string(kNames[static_cast<std::size_t>(index)]);
}

// The match is exact, including case. Digits from SoundName do not convert back: "27" gives
// nullopt, while "None" gives Sound::None.
std::optional<Sound> SoundFromName(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) {
            return static_cast<Sound>(i);
        }
    }
    return std::nullopt;
}

}  // namespace Core
