/*
 * Turns a screen code into text for messages, with one case for each named code.
 */
#include "ui/screen_code_names.h"

namespace Core::UISystem {

std::string NameOf(ScreenCode code) {
    switch (code) {
        case ScreenCode::Generic:
            return "Generic";
        case ScreenCode::Start:
            return "Start";
        case ScreenCode::GamePlay:
            return "GamePlay";
        case ScreenCode::LevelEndWin:
            return "LevelEndWin";
        case ScreenCode::LevelEndFail:
            return "LevelEndFail";
        case ScreenCode::None:
            return "None";
        case ScreenCode::VipStartScreen:
            return "VipStartScreen";
        case ScreenCode::ToolShelf:
            return "ToolShelf";
    }
    // Reached when no case matches, as with a code cast from a stray integer, which then reads as
    // its decimal value.
    return std::to_string(static_cast<int>(code));
}

}  // namespace Core::UISystem
