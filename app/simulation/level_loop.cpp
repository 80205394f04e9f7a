/*
 * Follows the level's state host and picks the screen button the simulated player should press.
 * Watch maps the host's current state to a stage and updates the record only when the stage
 * changes, so it has to run every frame, before the stage is asked about. ButtonToPress turns the
 * stage into button names and looks for them among the live buttons. The level being played is
 * held in `_current`, and a win or Finish moves it to the summary's list.
 */
#include "app/simulation/level_loop.h"

#include <algorithm>

#include "foundation/progression/progression_helper.h"
#include "foundation/progression/progression_manager.h"
#include "levelflow/days/days_data_manager.h"
#include "levelflow/states/end_states.h"
#include "levelflow/states/game_state_manager.h"
#include "levelflow/states/playing_states.h"
#include "levelflow/states/start_states.h"
#include "levelflow/vip/vip_level_data_provider.h"
#include "platform/engine.h"
#include "platform/ui/button.h"

namespace app {

namespace {

using namespace Morvane::GameProcessManagement;

// A null state matches nothing, so a host without a current state ends up as Stage::None.
template <class T>
bool Is(const Core::StateSystem::VN_StateSystem_BehaviourProcess* state) {
    return dynamic_cast<const T*>(state) != nullptr;
}

int DayOfCurrentLevel() {
    auto* days = BaseProject::DaySystem::VN_DaySystem_DaysDataManager::Instance();
    return days
        ->GetDaysData(BaseProject::ProgressionSystem::VN_ProgressionSystem_ProgressionHelper::
                          CurrentCoreProgression())
        .dayIndex;
}

}  // namespace

LevelLoop::Stage LevelLoop::StageOfHost() {
    if (GameStateManager::IsNull()) {
        return Stage::None;
    }
    const auto* state = GameStateManager::Instance()->CurrentBehaviour();
    if (Is<VipLevelGameStartState>(state)) {
        return Stage::VipOffer;
    }
    if (Is<GameStartState>(state)) {
        return Stage::Start;
    }
    if (Is<GamePlayingState>(state)) {
        return Stage::Playing;
    }
    if (Is<GameWinState>(state)) {
        return Stage::Won;
    }
    if (Is<GameLoseState>(state)) {
        return Stage::Lost;
    }
    return Stage::None;
}

void LevelLoop::Watch(float now) {
    Stage stage = StageOfHost();
    if (stage == _stage) {
        return;
    }
    // An offer that ends without its level being played was skipped.
    if (_stage == Stage::VipOffer && stage != Stage::Playing) {
        ++_summary.vipLevelsSkipped;
    }
    if (stage == Stage::Playing) {
        LevelPlayed level;
        level.vip = BaseProject::VipLevels::VN_VipLevels_VipLevelDataProvider::IsVipLevelPlaying();
        level.number =
            Core::VN_ProgressionSystem_ProgressionManager::Instance()->MainProgression() + 1;
        level.startedAt = now;
        if (!level.vip) {
            // A VIP level is offered ahead of a regular level and counts in that one's day.
            level.day = DayOfCurrentLevel();
            // Goes back over the VIP levels at the end of the list and stops at the first regular
            // one: when a regular level of day 2 starts after a VIP level, that VIP level gets day
            // 2.
            for (auto it = _summary.levels.rbegin(); it != _summary.levels.rend() && it->vip;
                 ++it) {
                it->day = level.day;
            }
            _summary.days = std::max(_summary.days, level.day);
        }
        // Back from the store the level goes on: it started when it was first played.
        const bool resumed =
            _current && _current->number == level.number && _current->vip == level.vip;
        // A level started at 40 s, left for the store and taken up again at 70 s keeps its start,
        // so a win at 100 s makes 60 s.
        if (!resumed) {
            _current = level;
            _summary.vipLevelsPlayed += level.vip ? 1 : 0;
        }
    } else if (stage == Stage::Won && _current) {
        _current->seconds = now - _current->startedAt;
        _current->won = true;
        _summary.levels.push_back(*_current);
        ++_summary.levelsWon;
        // Emptied so that the win is counted once, even if the host shows it again without another
        // level.
        _current.reset();
    }
    // Set last, as the checks above compare the old stage with the new.
    _stage = stage;
}

bool LevelLoop::IsPlaying() const {
    return _stage == Stage::Playing;
}

// Start is left out, so upgrades can still be bought before the level's first tap.
bool LevelLoop::IsBetweenLevels() const {
    return _stage == Stage::VipOffer || _stage == Stage::Won || _stage == Stage::Lost;
}

std::vector<std::string> LevelLoop::WantedButtons() const {
    const bool twoX = _endChoice == EndChoice::TwoX;
    switch (_stage) {
        case Stage::Start:
            return {kTapToStartButtonName};
        case Stage::VipOffer:
            return {_vipChoice == VipChoice::Accept ? kVipPlayButtonName : kVipSkipButtonName};
        case Stage::Won:
            // The screens after the win open over it, its buttons greyed by then.
            return {kUnlockContinueButtonName, twoX ? kDayClaimButtonName : kDayNoThanksButtonName,
                    twoX ? kClaimTwiceButtonName : kNoThanksButtonName};
        default:
            return {};
    }
}

engine::Button* LevelLoop::ButtonToPress(engine::Engine& game) const {
    // While a level is played there is nothing to look for (the search is the costly part).
    const std::vector<std::string> wantedButtons = WantedButtons();
    if (wantedButtons.empty()) {
        return nullptr;
    }
    const std::vector<engine::Button*> buttons = game.FindObjectsOfType<engine::Button>();
    // Names are the outer loop, so the order of WantedButtons decides, not the order in which the
    // engine lists the buttons.
    for (const std::string& wanted : wantedButtons) {
        const bool byPrefix = wanted == kVipPlayButtonName;
        for (engine::Button* button : buttons) {
            const std::string& name = button->gameObject()->name();
            bool named = byPrefix ? name.rfind(wanted, 0) == 0 : name == wanted;
            // A greyed button is passed over, which leaves the later names their chance; when none
            // will do, the caller gets null and can ask again on a later frame.
            if (named && button->IsInteractable()) {
                return button;
            }
        }
    }
    return nullptr;
}

void LevelLoop::Pressed(const std::string& button) {
    _lastPressed = button;
}

LevelLoopSummary LevelLoop::Finish(float now) {
    // The unfinished level gets its time up to `now` and keeps `won` false.
    if (_current) {
        _current->seconds = now - _current->startedAt;
        _summary.levels.push_back(*_current);
        _current.reset();
    }
    return _summary;
}

}  // namespace app
