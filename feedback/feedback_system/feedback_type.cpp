/*
 * Turns a FeedbackType into its name and back through one table, in which a name's position is the
 * enum's int value.
 */
#include "feedback/feedback_system/feedback_type.h"

#include <array>

namespace Core::FeedbackSystem {

namespace {

// The order must follow the enum: "Bad" sits at index 10 because Bad is 10. A missing name would
// still compile and leave an empty one at the end.
constexpr std::array<std::string_view, kFeedbackTypeCount> kNames = {
    "None",
    "VeryGood",
    "Good",
    "Fine",
    "WashingDishesSuccess",
    "WashingDishesFail",
    "CleaningWindowSuccess",
    "CleaningWindowFail",
    "CleaningFloorSuccess",
    "CleaningFloorFail",
    "Bad",
    "Success",
    "Warning",
    "Fail",
    "Accomplishment1",
    "Accomplishment2",
    "Accomplishment3",
    "Win",
    "Lose",
    "PlayerLowHealth",
    "EnemyLowHealth",
    "Fever",
    "PlayerLoseHealth",
    "EnemyLoseHealth",
    "Confetti",
    "Sparkle",
};

}  // namespace

std::string FeedbackTypeName(FeedbackType type) {
    auto index = static_cast<int>(type);
    // An enum over int can hold any int, so the index is checked first: 26 gives "26".
    if (index < 0 || index >= kFeedbackTypeCount) {
        return std::to_string(index);
    }
    return std::string(kNames[static_cast<std::size_t>(index)]);
}

// The match is exact, including case. Digits written by FeedbackTypeName do not read back: "26"
// gives nullopt.
std::optional<FeedbackType> FeedbackTypeFromName(std::string_view name) {
    for (int i = 0; i < kFeedbackTypeCount; ++i) {
        if (kNames[static_cast<std::size_t>(i)] == name) {
            return static_cast<FeedbackType>(i);
        }
    }
    return std::nullopt;
}

}  // namespace Core::FeedbackSystem
