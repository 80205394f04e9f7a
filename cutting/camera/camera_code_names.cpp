/*
 * Builds the strings that serve as keys in the camera manager's map and are compared on each
 * camera change, so changing a spelling here changes which authored string codes match.
 */
#include "cutting/camera/camera_code_names.h"

namespace Core {

std::string NameOf(CameraCode code) {
    switch (code) {
        case CameraCode::Main:
            return "Main";
        case CameraCode::LevelWin:
            return "LevelWin";
        case CameraCode::LevelLose:
            return "LevelLose";
        case CameraCode::Secondary:
            return "Secondary";
        case CameraCode::Third:
            return "Third";
        case CameraCode::ThirdPerson:
            return "ThirdPerson";
        case CameraCode::FirstPerson:
            return "FirstPerson";
        case CameraCode::RightSide:
            return "RightSide";
        case CameraCode::LeftSide:
            return "LeftSide";
        case CameraCode::Dual:
            return "Dual";
        case CameraCode::Quad:
            return "Quad";
    }
    // Reached only by a value without a case: 42 gives "42", and CameraCodeString then gives
    // "Core.CameraCode42".
    return std::to_string(static_cast<int>(code));
}

std::string CameraCodeString(CameraCode code) {
    return "Core.CameraCode" + NameOf(code);
}

}  // namespace Core
