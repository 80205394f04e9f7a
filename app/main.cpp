// The `morvane` executable: wires a backend, registers the scenes and runs the frame loop.

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <stdexcept>

#include "app/command_line.h"
#include "app/crash_trial_hook.h"
#include "app/save_commands.h"
#include "app/screen_rects.h"
#include "app/session_recording.h"
#include "app/simulate_command.h"
#include "app/tap_script.h"
#include "content/development/development_scenes.h"
#include "content/scenes.h"
#include "foundation/game_management/application_mode.h"
#include "foundation/saves/main_user_data_saver.h"
#include "platform/backends/headless/headless_backend.h"
#include "platform/debug.h"
#include "platform/engine.h"
#include "platform/input/pointer_input.h"
#include "platform/log.h"
#if MORVANE_HAS_DESKTOP
#include "platform/backends/glfw_gles/desktop_backend.h"
#include "platform/backends/openal/openal_output.h"
#endif

namespace {

bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as no display.
    return (x && *x) || (wayland && *wayland);
}

engine::EngineOptions OptionsOf(const app::CommandLine& line) {
    engine::EngineOptions options;
    options.seed = line.seed;
    options.dataDir = line.dataDir;
    // This is a side effect on a global flag. Both callers evaluate this function as an argument
    // of the Engine constructor, so tracing is already switched before the engine is built.
    DebugHelper::tracesEnabled = line.trace;
    return options;
}

// Opens the first scene (or the one asked for) once the engine's screen has its size.
void StartGame(engine::Engine& game, const app::CommandLine& line, app::SessionRecording& session) {
    // Asked for before the first scene loads, so the scene's code starts with the mode already
    // requested.
    if (line.development) {
        Core::RequestDevelopmentMode(game);
    }
    session.Attach(game);
    // The save folder exists before anything reads or writes a record.
    Core::VN_GameManagement_MainUserDataSaver::CreateDirectoryIfNotExists();
    content::RegisterScenes(game.scenes());
    content::RegisterDevelopmentScenes(game.scenes());
    std::string scene = line.scene.empty() ? content::kFirstScene : line.scene;
    // Checked after both sets of scenes are registered, so development scenes can be named as
    // well. The throw ends in main's handler, which prints the message and gives status 1.
    if (!game.scenes().IsRegistered(scene)) {
        throw std::runtime_error("no scene named '" + scene + "'");
    }
    game.scenes().LoadScene(scene);
    if (line.tapsPerSecond) {
        // Taken from the live screen size, which is why the engine must know it by now: a 540 by
        // 960 screen gives (270, 480).
        engine::Vec2 centre{game.screen().width * 0.5f, game.screen().height * 0.5f};
        game.Subsystem<engine::PointerInput>().PlayScript(
            {}, app::SteadyTaps(*line.tapsPerSecond, centre));
    }
}

int RunHeadless(const app::CommandLine& line, app::SessionRecording& session) {
    engine::Engine game(OptionsOf(line), engine::headless::MakeServices());
    StartGame(game, line, session);
    // In a replay the recording supplies the length of every step and decides when to stop, unless
    // the game asks to quit first. Otherwise the run lasts --frames, or 600 frames, which is ten
    // seconds at 60 a second.
    if (app::InputReplayer* replay = session.replayer()) {
        while (!replay->done() && !game.isQuitRequested()) {
            game.Step(replay->NextStep());
        }
        if (replay->quitAtEnd()) {
            game.NotifyQuitting();
        }
    } else {
        engine::headless::Run(game, line.frames.value_or(600));
    }
    engine::log::Info("morvane: ran " + std::to_string(game.clock().frameCount) +
                      " frames headless");
    // Finish is called after the last step, and its failure alone is enough to turn the exit
    // status into 1.
    return session.Finish() ? 0 : 1;
}

#if MORVANE_HAS_DESKTOP
int RunDesktop(const app::CommandLine& line, app::SessionRecording& session) {
    engine::desktop::DesktopOptions desktop;
    desktop.offscreen = line.screenshot.has_value();
    desktop.screenshot = line.screenshot;
    if (line.screenSize) {
        desktop.width = line.screenSize->first;
        desktop.height = line.screenSize->second;
    }
    if (line.resizedFrom) {
        desktop.firstSize =
            engine::desktop::PixelSize{line.resizedFrom->first, line.resizedFrom->second};
    }
    // A replay is played on its recorded steps, in the window as offscreen.
    desktop.stepSeconds = [&session]() -> std::optional<float> {
        if (app::InputReplayer* replay = session.replayer()) {
            return replay->NextStep();
        }
        return std::nullopt;
    };
    auto backend = engine::desktop::DesktopBackend::Create(desktop);
    if (!backend) {
        // A screenshot cannot be made without a backend, so it fails here, while ordinary play
        // falls back to headless. The fallback can hand on the same session because StartGame has
        // not attached it to an engine yet.
        if (line.screenshot) {
            std::fprintf(stderr, "morvane: --screenshot needs a display with OpenGL ES 3\n");
            return 1;
        }
        engine::log::Info("morvane: no window could be opened, running headless");
        return RunHeadless(line, session);
    }
    engine::EngineServices services = backend->MakeServices();
    // The audio output has to go in before the services are moved into the engine on the next
    // line.
    services.extra.Put<engine::AudioOutput>(std::make_unique<engine::openal::OpenAlOutput>());
    engine::Engine game(OptionsOf(line), std::move(services));
    backend->Attach(game);
    // A screenshot needs a last frame to save, so it gets 60 frames unless told otherwise; without
    // one, an absent --frames stays empty and sets no count.
    std::optional<int> frames =
        line.screenshot ? std::optional<int>(line.frames.value_or(60)) : line.frames;
    StartGame(game, line, session);
    if (app::InputReplayer* replay = session.replayer()) {
        // The parser refuses --frames together with --replay, so the only count this can replace
        // is the screenshot's default of 60.
        frames = replay->framesLeft();
    }
    int status = backend->Run(game, frames);
    // Nothing has moved since the last frame was drawn: the rects are the screenshot's.
    if (line.screenRects && !app::WriteScreenRects(game, *line.screenRects)) {
        status = 1;
    }
    // Finish runs whatever the status is, and can turn a good status into 1 but not a bad one into
    // 0.
    return session.Finish() ? status : 1;
}
#endif

int RunGame(const app::CommandLine& line, app::SessionRecording& session) {
    // A frame count without a screenshot means headless even when a display is there: "--frames
    // 100" opens no window, while "--frames 100 --screenshot a.png" goes to the desktop backend.
    bool headless = line.headless || (line.frames.has_value() && !line.screenshot);
#if MORVANE_HAS_DESKTOP
    // A screenshot is tried even when neither display variable is set, so that RunDesktop reports
    // the failure rather than the run going headless without a picture.
    if (!headless && (line.screenshot || HasDisplay())) {
        return RunDesktop(line, session);
    }
    if (!headless) {
        engine::log::Info("morvane: no display, running headless");
    }
#else
    if (line.screenshot) {
        std::fprintf(stderr, "morvane: this build has no window backend for --screenshot\n");
        return 1;
    }
    if (!headless) {
        engine::log::Info(HasDisplay()
                              ? "morvane: no window backend in this build, running headless"
                              : "morvane: no display, running headless");
    }
#endif
    return RunHeadless(line, session);
}

}  // namespace

int main(int argc, char** argv) {
    // Under a file-size limit a write then fails with EFBIG, and is kept and tried again, instead
    // of the signal ending the game.
    std::signal(SIGXFSZ, SIG_IGN);
    // Installed before any command runs, so renames made by the subcommands are counted as well as
    // the game's.
    app::InstallCrashTrialHook();
    app::CommandLine line = app::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    // Errors are looked at before --help, so "--help --bogus" prints the complaint and gives
    // status 2. That status is kept for a bad command line; exceptions further down give 1.
    if (!line.error.empty()) {
        std::fprintf(stderr, "morvane: %s\n\n%s", line.error.c_str(), app::UsageText().c_str());
        return 2;
    }
    if (line.help) {
        std::fputs(app::UsageText().c_str(), stdout);
        return 0;
    }
    try {
        // A subcommand returns here, before a session is made. The order settles which one runs if
        // several are set: "analytics report save dump" fills both and runs save.
        if (line.save) {
            return app::RunSaveCommand(*line.save, line.dataDir, std::cout, std::cerr);
        }
        if (line.analytics) {
            return app::RunAnalyticsCommand(*line.analytics, line.dataDir, std::cout, std::cerr);
        }
        if (line.monkey) {
            return app::RunMonkeyCommand(*line.monkey, line.seed, line.dataDir, std::cout);
        }
        if (line.simulate) {
            return app::RunSimulateCommand(*line.simulate, line.seed, line.dataDir, std::cout,
                                           std::cerr);
        }
        app::SessionRecording session(line);
        return RunGame(line, session);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "morvane: %s\n", error.what());
        return 1;
    }
}
