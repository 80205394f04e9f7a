/*
 * Supplies services that need no display or device, with links going to a RecordingUrlOpener, and
 * a plain run that ends by announcing the quit.
 */
#include "platform/backends/headless/headless_backend.h"

#include "platform/backends/headless/headless_haptics.h"

namespace engine::headless {

EngineServices MakeServices() {
    EngineServices services;
    services.urlOpener = std::make_unique<RecordingUrlOpener>();
    services.extra.Put<Haptics>(std::make_unique<HeadlessHaptics>());
    return services;
}

void Run(Engine& engine, int frames) {
    engine.RunFrames(frames);
    engine.NotifyQuitting();
}

}  // namespace engine::headless
