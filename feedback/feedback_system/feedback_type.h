#pragma once
// The kinds of praise and warning a text pool is authored for, by their int values.

#include <optional>
#include <string>
#include <string_view>

namespace Core::FeedbackSystem {

enum class FeedbackType : int {
    None = 0,
    VeryGood = 1,
    Good = 2,
    Fine = 3,
    WashingDishesSuccess = 4,
    WashingDishesFail = 5,
    CleaningWindowSuccess = 6,
    CleaningWindowFail = 7,
    CleaningFloorSuccess = 8,
    CleaningFloorFail = 9,
    Bad = 10,
    Success = 11,
    Warning = 12,
    Fail = 13,
    Accomplishment1 = 14,
    Accomplishment2 = 15,
    Accomplishment3 = 16,
    Win = 17,
    Lose = 18,
    PlayerLowHealth = 19,
    EnemyLowHealth = 20,
    Fever = 21,
    PlayerLoseHealth = 22,
    EnemyLoseHealth = 23,
    Confetti = 24,
    Sparkle = 25,
};

inline constexpr int kFeedbackTypeCount = 26;

// The name as written in code and data ("VeryGood"); a number outside the kinds reads as its
// digits.
std::string FeedbackTypeName(FeedbackType type);
std::optional<FeedbackType> FeedbackTypeFromName(std::string_view name);

}  // namespace Core::FeedbackSystem
