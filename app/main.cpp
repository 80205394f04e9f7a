// The `morvane` executable: wires a backend, registers the scenes and runs the frame loop.

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>

#include "app/command_line.h"
#include "app/save_commands.h"
#include "content/scenes.h"
#include "foundation/saves/main_user_data_saver.h"
#include "platform/backends/headless/headless_backend.h"
#include "platform/debug.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace {

bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

int RunGame(const app::CommandLine& line) {
    engine::EngineOptions options;
    options.seed = line.seed;
    options.dataDir = line.dataDir;
    DebugHelper::tracesEnabled = line.trace;

    bool headless = line.headless || line.frames.has_value();
    if (!headless) {
        // The window backend is not part of this build yet; the same frames run headless.
        engine::log::Info(HasDisplay()
                              ? "morvane: no window backend in this build, running headless"
                              : "morvane: no display, running headless");
        headless = true;
    }
    engine::Engine game(options, engine::headless::MakeServices());
    // The save folder exists before anything reads or writes a record.
    Core::VN_GameManagement_MainUserDataSaver::CreateDirectoryIfNotExists();
    content::RegisterScenes(game.scenes());
    game.scenes().LoadScene(content::kFirstScene);
    int frames = line.frames.value_or(600);
    engine::headless::Run(game, frames);
    engine::log::Info("morvane: ran " + std::to_string(game.clock().frameCount) +
                      " frames headless");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    app::CommandLine line = app::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!line.error.empty()) {
        std::fprintf(stderr, "morvane: %s\n\n%s", line.error.c_str(), app::UsageText().c_str());
        return 2;
    }
    if (line.help) {
        std::fputs(app::UsageText().c_str(), stdout);
        return 0;
    }
    try {
        if (line.save) {
            return app::RunSaveCommand(*line.save, line.dataDir, std::cout, std::cerr);
        }
        return RunGame(line);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "morvane: %s\n", error.what());
        return 1;
    }
}
