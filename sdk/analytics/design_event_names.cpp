/*
 * Maps a design event kind to its name with one stateless switch; the views it returns point at
 * string literals, so they stay valid for the whole run.
 */
#include "sdk/analytics/design_event_names.h"

namespace BaseProject::SDK {

std::string_view DesignEventTypeName(DesignEventType type) {
    // There is no default label, so a compiler that checks switches over enums can warn when a new
    // kind has no name here.
    switch (type) {
        case DesignEventType::TimeToComplete:
            return "TimeToComplete";
        case DesignEventType::NumberOfColorThatThePlayerUse:
            return "NumberOfColorThatThePlayerUse";
        case DesignEventType::PaintAccuracy:
            return "PaintAccuracy";
        case DesignEventType::VipLevelStarted:
            return "VipLevelStarted";
        case DesignEventType::VipLevelFailed:
            return "VipLevelFailed";
        case DesignEventType::VipLevelCompleted:
            return "VipLevelCompleted";
        case DesignEventType::MiniLevelStarted:
            return "MiniLevelStarted";
        case DesignEventType::MiniLevelCompleted:
            return "MiniLevelCompleted";
        case DesignEventType::SpecialMiniLevelStarted:
            return "SpecialMiniLevelStarted";
        case DesignEventType::SpecialMiniLevelCompleted:
            return "SpecialMiniLevelCompleted";
        case DesignEventType::SkipSecondEye:
            return "SkipSecondEye";
    }
    // Reached by a value that matches no case, such as a number cast to the enum.
    return "Unknown";
}

}  // namespace BaseProject::SDK
