#pragma once
// The sounds callers can ask the audio manager for, by id. `None` is no sound; as a
// background request it stands for `Background`.

#include <optional>
#include <string_view>

namespace Core {

enum class Sound : int {
    Background = 0,
    GeneralButton = 1,
    CameraFlash = 2,
    Eyeliner = 3,
    OneByOneAddToLashes = 4,
    OneByOneDipInGlue = 5,
    MascaraOrBrush = 6,
    RemoveExtension = 7,
    Lipstick = 8,
    MakeupEyeshadow = 9,
    MakeupGlitters = 10,
    UiDotsBar = 11,
    UiEndLevelScreenUnlockBar = 12,
    UiEndLevelScreenHartsBar = 13,
    LashLiftingGlueAdding = 14,
    LashLiftingGlueSpreading = 15,
    LashLiftingStickOn = 16,
    LashLiftingStickOff = 17,
    SuccessConfetti = 18,
    FeedbackHarts = 19,
    FeedbackText = 20,
    UnlockItem = 21,
    CleaningSpray = 22,
    Coins = 23,
    CleaningBubbleBlow = 24,
    BackgroundChooseBattle = 25,
    None = 26,
};

inline constexpr int kSoundCount = 27;

// The id's name as written in code and data ("GeneralButton"); a number outside the ids
// reads as its digits.
std::string SoundName(Sound sound);
std::optional<Sound> SoundFromName(std::string_view name);

}  // namespace Core
