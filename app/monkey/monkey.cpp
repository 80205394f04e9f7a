#include "app/monkey/monkey.h"

#include <chrono>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "app/monkey/monkey_finger.h"
#include "content/scenes.h"
#include "foundation/events/level_events.h"
#include "foundation/saves/main_user_data_saver.h"
#include "platform/backends/headless/headless_backend.h"
#include "platform/engine.h"
#include "platform/input/pointer_input.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "ui/dev/development_overlay.h"

namespace app {

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Out of a thousand idle moments of the finger: how many go to each kind of action (the rest
// is a rest of up to a second and a half).
constexpr int kRestartPerMille = 2;
constexpr int kCoreChangePerMille = 3;
constexpr int kButtonTapPerMille = 400;
constexpr int kTapPerMille = 350;
constexpr int kSwipePerMille = 100;

std::filesystem::path NewFolder(std::uint64_t seed) {
    std::random_device entropy;
    for (int attempt = 0;; ++attempt) {
        auto folder = std::filesystem::temp_directory_path() /
                      ("morvane-monkey-" + std::to_string(seed) + "-" + std::to_string(entropy()));
        if (std::filesystem::create_directory(folder) || attempt > 100) {
            return folder;
        }
    }
}

// The middle of a control, where a finger taps it.
engine::Vec2 CentreOf(const engine::Button& button) {
    auto corners = static_cast<const engine::RectTransform*>(button.transform())->GetWorldCorners();
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}

class Monkey {
  public:
    explicit Monkey(const MonkeyOptions& options)
        : _options(options), _random(options.seed), _log(false) {
        _report.dataDir = options.dataDir ? *options.dataDir : NewFolder(options.seed);
    }

    MonkeyReport Run() {
        auto started = std::chrono::steady_clock::now();
        _frames = static_cast<std::int64_t>(std::llround(_options.seconds / kFrame));
        Open();
        while (_report.frames < _frames && !_report.broken) {
            if (_finger->idle()) {
                Act();
                // A rest may have played out the time, or a restart seen a break.
                if (_report.frames >= _frames || _report.broken) {
                    break;
                }
            }
            _game->Step(kFrame);
            ++_report.frames;
            Check();
        }
        Close();
        _report.simulatedSeconds = static_cast<double>(_report.frames) * kFrame;
        _report.checks = _invariants.checksPassed();
        _report.wallSeconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        return _report;
    }

  private:
    void Open() {
        engine::EngineOptions options;
        options.seed = _options.seed + static_cast<std::uint64_t>(_report.restarts);
        options.dataDir = _report.dataDir;
        _game = std::make_unique<engine::Engine>(options, engine::headless::MakeServices());
        Core::VN_GameManagement_MainUserDataSaver::CreateDirectoryIfNotExists();
        content::RegisterScenes(_game->scenes());
        auto finger = std::make_unique<MonkeyFinger>();
        _finger = finger.get();
        _game->Subsystem<engine::PointerInput>().UseFeed(std::move(finger));
        _game->scenes().LoadScene(content::kFirstScene);
    }

    void Close() {
        _game->NotifyQuitting();
        _game.reset();
        _finger = nullptr;
        Check();
    }

    void Check() {
        if (_report.broken) {
            return;
        }
        // Between two runs there is no game to look at; only the log speaks.
        if (_game) {
            _report.broken = _invariants.Check(*_game, _log);
        } else {
            for (const auto& line : _log.lines()) {
                if (line.level == engine::log::Level::Error) {
                    _report.broken = InvariantBreak{"no error logged", line.text};
                }
            }
        }
        if (_report.broken) {
            _report.breakFrame = _report.frames;
        }
        _log.Clear();
    }

    int Below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(_random); }
    engine::Vec2 AnyPoint() {
        const engine::ScreenInfo& screen = _game->screen();
        return {static_cast<float>(Below(screen.width)), static_cast<float>(Below(screen.height))};
    }

    void Act() {
        // The player's game, as a Release build has it: the development overlay (win, lose,
        // coins, wipe) is the team's, and a wipe under the running game no fault of the game.
        for (auto* overlay : _game->FindObjectsOfType<Core::UISystem::DevelopmentOverlay>(true)) {
            overlay->gameObject()->SetActive(false);
        }
        int roll = Below(1000);
        if ((roll -= kRestartPerMille) < 0) {
            Close();
            ++_report.restarts;
            if (!_report.broken) {
                Open();
            }
        } else if ((roll -= kCoreChangePerMille) < 0) {
            ++_report.coreChanges;
            Core::Events::LevelEvents::VN_Events_Level_LoadCurrentProgressionEvent::Send();
        } else if ((roll -= kButtonTapPerMille) < 0) {
            TapAButton();
        } else if ((roll -= kTapPerMille) < 0) {
            ++_report.taps;
            _finger->Tap(AnyPoint(), 1 + Below(8));
        } else if ((roll -= kSwipePerMille) < 0) {
            ++_report.swipes;
            _finger->Swipe(AnyPoint(), AnyPoint(), 5 + Below(30));
        } else {
            // A rest, the finger off the screen.
            RestFor(1 + Below(90));
        }
    }

    void RestFor(int frames) {
        for (int i = 0; i < frames && _report.frames < _frames && !_report.broken; ++i) {
            _game->Step(kFrame);
            ++_report.frames;
            Check();
        }
    }

    // Any button that answers a tap now, on whatever screens are shown.
    void TapAButton() {
        std::vector<engine::Button*> live;
        for (engine::Button* button : _game->FindObjectsOfType<engine::Button>()) {
            // The development overlay (win, lose, coins, wipe) is the team's, not the
            // player's: a wipe under the running game is no fault of the game.
            if (button->isActiveAndEnabled() && button->IsInteractable() &&
                !button->gameObject()->GetComponentInParent<Core::UISystem::DevelopmentOverlay>()) {
                live.push_back(button);
            }
        }
        if (live.empty()) {
            ++_report.taps;
            _finger->Tap(AnyPoint(), 1 + Below(4));
            return;
        }
        ++_report.taps;
        ++_report.buttonTaps;
        _finger->Tap(
            CentreOf(*live[static_cast<std::size_t>(Below(static_cast<int>(live.size())))]),
            1 + Below(4));
    }

    MonkeyOptions _options;
    std::mt19937_64 _random;
    engine::log::Capture _log;
    MonkeyInvariants _invariants;
    MonkeyReport _report;
    std::unique_ptr<engine::Engine> _game;
    MonkeyFinger* _finger = nullptr;
    std::int64_t _frames = 0;  // to play in all
};

}  // namespace

MonkeyReport RunMonkey(const MonkeyOptions& options) {
    return Monkey(options).Run();
}

}  // namespace app
