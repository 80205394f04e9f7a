#pragma once
// The win screen's star count, as the win state sets it. The controller of the end screens
// builds on this header (its queue and screens live with it).

namespace BaseProject::UI::EndScreensManagement {

class VN_UI_EndLevelScreenController {
  public:
    // Stars for the next win screen; the screen resets it to 3 once used.
    inline static int NumberOfStars = 3;

    // Accuracy in percent: at most 33 gives one star, below 80 two, else three.
    static void SetGameEndStarNumber(float accuracy) {
        if (accuracy <= 33) {
            NumberOfStars = 1;
        } else if (accuracy < 80) {
            NumberOfStars = 2;
        } else {
            NumberOfStars = 3;
        }
    }
};

}  // namespace BaseProject::UI::EndScreensManagement
