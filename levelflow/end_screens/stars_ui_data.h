#pragma once
// What a finished level earned, for the win screen: the stars, and three scores (0..100) the
// game leaves at 0.

namespace BaseProject::UI::EndScreensManagement {

struct StarsUiData {
    int NumberOfStars = 0;
    float Decorations = 0;
    float Colors = 0;
    float Creativity = 0;
};

}  // namespace BaseProject::UI::EndScreensManagement
