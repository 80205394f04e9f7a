// The web build's entry point: the game on the page's canvas, with touch, Web Audio and the
// IndexedDB save folder, on the browser's frame loop.

#include <emscripten/em_js.h>

#include <cstdio>
#include <exception>
#include <memory>

#include "app/web_recording.h"
#include "content/scenes.h"
#include "foundation/game_management/application_mode.h"
#include "foundation/saves/main_user_data_saver.h"
#include "platform/backends/web/web_backend.h"
#include "platform/engine.h"

namespace {

// The data file puts content/resources here (see app/CMakeLists.txt).
constexpr const char* kResourceFolder = "/resources";

// The team opens the page with "#dev" in its address (with "#record": "#dev,record") to play in
// Development, the development overlay over the game. (No backslash in here: the body is
// carried in a C string.)
// clang-format off
EM_JS(int, morvane_page_asks_for_development, (), {
    return location.hash.slice(1).split(',').indexOf('dev') >= 0 ? 1 : 0;
});
// clang-format on

struct WebGame {
    std::unique_ptr<engine::web::WebBackend> backend;
    std::unique_ptr<engine::Engine> engine;
};

}  // namespace

int main() {
    // Both live as long as the page: the browser calls back into them after main has returned.
    static WebGame game;
    try {
        game.backend = engine::web::WebBackend::Create({});
        if (!game.backend) {
            std::fprintf(stderr, "morvane: this browser cannot draw the game (no WebGL 2)\n");
            return 1;
        }
        engine::EngineOptions options;
        options.dataDir = engine::web::WebBackend::persistentDataPath();
        options.resourceDir = kResourceFolder;
        game.engine = std::make_unique<engine::Engine>(options, game.backend->MakeServices());
        game.backend->Attach(*game.engine);
        if (morvane_page_asks_for_development()) {
            Core::RequestDevelopmentMode(*game.engine);
        }
        // Before the save folder is touched: the recording starts from the saves as they were.
        app::StartWebRecording(*game.engine, options.seed);
        // The save folder exists before anything reads or writes a record.
        Core::VN_GameManagement_MainUserDataSaver::CreateDirectoryIfNotExists();
        content::RegisterScenes(game.engine->scenes());
        game.engine->scenes().LoadScene(content::kFirstScene);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "morvane: %s\n", error.what());
        return 1;
    }
    game.backend->Run(*game.engine);
}
