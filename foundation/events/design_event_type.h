#pragma once
// Kinds of design events reported to the game-analytics service. The analytics manager names
// it as its nested VN_Analytics_Manager::DesignEventType, an alias of this one.

namespace BaseProject::SDK {

enum class DesignEventType : int {
    TimeToComplete = 0,
    NumberOfColorThatThePlayerUse = 1,
    PaintAccuracy = 2,
    VipLevelStarted = 3,
    VipLevelFailed = 4,
    VipLevelCompleted = 5,
    MiniLevelStarted = 6,
    MiniLevelCompleted = 7,
    SpecialMiniLevelStarted = 8,
    SpecialMiniLevelCompleted = 9,
    SkipSecondEye = 10,
};

}  // namespace BaseProject::SDK
