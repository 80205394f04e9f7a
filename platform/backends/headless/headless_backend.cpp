#include "platform/backends/headless/headless_backend.h"

namespace engine::headless {

EngineServices MakeServices() {
    EngineServices services;
    services.urlOpener = std::make_unique<RecordingUrlOpener>();
    return services;
}

void Run(Engine& engine, int frames) {
    engine.RunFrames(frames);
    engine.NotifyQuitting();
}

}  // namespace engine::headless
