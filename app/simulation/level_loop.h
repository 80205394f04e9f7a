#pragma once
// What the simulated player does around the cutting: taps the start button, accepts or skips a
// VIP offer, takes the doubled reward or declines it on a win, taps through the unlock screens
// and takes or declines the end of day's bonus as it chose on the win. It watches the level's state
// host to know which screen is up, presses that screen's button by its object's name, and
// writes down each level it played.

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
class Engine;
}  // namespace engine

namespace app {

enum class EndChoice { TwoX, NoThanks };
enum class VipChoice { Accept, Skip };

// The names of the buttons the player presses, as the level's screens name their objects.
inline constexpr const char* kTapToStartButtonName = "TapToStartButton";
inline constexpr const char* kClaimTwiceButtonName = "ClaimX2Button";
inline constexpr const char* kNoThanksButtonName = "NoThanksButton";
// The VIP page's play button carries its type after this ("VipPlayButton_Frost").
inline constexpr const char* kVipPlayButtonName = "VipPlayButton_";
inline constexpr const char* kVipSkipButtonName = "VipSkipButton";
// After the win screen: the unlock screen's tap, the end of day's claim (a rewarded ad, taken
// with the 2X choice) or its no thanks.
inline constexpr const char* kUnlockContinueButtonName = "UnlockContinueButton";
inline constexpr const char* kDayClaimButtonName = "DayClaimButton";
inline constexpr const char* kDayNoThanksButtonName = "DayNoThanksButton";

struct LevelPlayed {
    int number = 0;  // the regular level's number (main progression + 1); a VIP level's too
    bool vip = false;
    int day = 0;          // from 1; a VIP level's is that of the regular level after it
    float startedAt = 0;  // simulated seconds at the tap (or the VIP acceptance)
    float seconds = 0;    // from then to the win
    bool won = false;
};

struct LevelLoopSummary {
    std::vector<LevelPlayed> levels;
    int levelsWon = 0;
    int vipLevelsPlayed = 0;  // accepted
    int vipLevelsSkipped = 0;
    int days = 0;  // the day of the level reached last
};

class LevelLoop {
  public:
    LevelLoop(EndChoice endChoice, VipChoice vipChoice)
        : _endChoice(endChoice), _vipChoice(vipChoice) {}

    // Notes what the host is doing at `now` (simulated seconds).
    void Watch(float now);
    // The button to press now for the screen that is up, if it is there and can be pressed.
    engine::Button* ButtonToPress(engine::Engine& game) const;
    // A level is being played (its coins count towards its goal).
    bool IsPlaying() const;
    // An end screen or the VIP offer is up: the HUD's buttons are not the player's to press.
    bool IsBetweenLevels() const;
    // The player pressed `button` (named as above); what it pressed last is lastPressed().
    void Pressed(const std::string& button);

    const LevelLoopSummary& summary() const { return _summary; }
    const std::string& lastPressed() const { return _lastPressed; }
    // The totals; a level still being played at `now` is listed, not won.
    LevelLoopSummary Finish(float now);

  private:
    enum class Stage { None, Start, VipOffer, Playing, Won, Lost };
    static Stage StageOfHost();
    // The buttons that would do, the screen on top first.
    std::vector<std::string> WantedButtons() const;

    EndChoice _endChoice;
    VipChoice _vipChoice;
    Stage _stage = Stage::None;
    LevelLoopSummary _summary;
    std::optional<LevelPlayed> _current;
    std::string _lastPressed;
};

}  // namespace app
